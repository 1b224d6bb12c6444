// The fixed construction sites and pits of the catalogue's static block: one record and one scene object
// each (the site, with its looping building sound, or the lid that closes a pit).

#include "content/obj_catalogue.h"
#include "core/constants.h"
#include "core/file_reading.h"
#include "streets/path_info.h"

namespace {

// Fills the store's static content at start-up from the catalogue. Each static row becomes a
// record in staticObj_TotalDetails, and a second pass looks up that record's scene object by name,
// so StaticGameObjectsArray follows the same order. The street counts and the two placement
// chances are set last. Both lists are emptied first, so running it again rebuilds them instead of
// appending; pathCount() must already be valid by then.
constexpr int kPitIdFirst = 300, kPitIdLast = 399;
constexpr eng::Vec3 kStaticRotation{270, 90, 0};
constexpr int kStartStreetChance = 20;                         // per cent
constexpr std::array<int, 3> kStartObjectChances{10, 25, 40};  // per cent

bool isPit(int id) {
    return id >= kPitIdFirst && id <= kPitIdLast;
}

// Reuses a source already on the site, so a repeated call adds no second one. A missing clip is
// only logged and the remaining settings still apply. Nothing plays here: showSite starts and
// stops the loop.
void giveBuildingSound(eng::Object& site) {
    auto* source = site.get<eng::AudioSource>();
    if (!source) source = site.add<eng::AudioSource>();
    std::string clipPath = std::string(KRX_Constants::AudioClipsPath) + "construction";
    if (auto* clip = eng::Resources::audioClip(clipPath))
        source->setClip(clip);
    else
        eng::info("No audio clips found in name Constrution sound ");
    source->setVolume(0.2f);
    source->spatialBlend = 1;
    source->minDistance = 1;
    source->maxDistance = 3;
    source->playOnAwake = false;
    source->loop = true;
}

}  // namespace

void KRX_PathInfo::SelectStaticObjectsDetailsFromFile() {
    // The rows are parsed once, here at start-up; placement reads the parsed fields only.
    auto& cat = KRX_ObjCatalogue::shared();
    if (!cat.loaded()) cat.load(KRX_FileReading::data, KRX_FileReading::kDataFile);
    auto& store = *pObj;
    store.staticObj_TotalDetails.clear();
    for (int i = 0; i < cat.nStaticRows; ++i) {
        const auto& r = cat.row(i);
        store.staticObj_TotalDetails.emplace_back(r.placeType, r.path, r.dist, r.offset, eng::Vec3(0), kStaticRotation,
                                                  r.objId, r.objType, r.name, r.length, r.width, r.height, r.height1,
                                                  false, 0.0f, r.lifeTime, r.minDist, true);
    }

    store.StaticGameObjectsArray.clear();
    for (const auto& rec : store.staticObj_TotalDetails) {
        eng::Object* o = nullptr;
        if (isPit(rec.objID)) {
            std::string lid = rec.objName + KRX_Constants::Cap;
            o = eng::Object::find(std::string(KRX_Constants::Path_StaticObjString) + lid);
            // The search by full path comes first; the bare lid name is the fallback, which also
            // reaches inactive objects.
            if (!o) o = eng::Object::findIncludingInactive(lid);
        } else {
            o = eng::Object::findIncludingInactive(rec.objName);
            if (o) giveBuildingSound(*o);
        }
        // A failed lookup is stored as an empty entry, which keeps the indices level with the
        // records; Enable_PlacedStaticObjects skips it.
        store.StaticGameObjectsArray.emplace_back(o);
    }

    store.nNoOfStaticObjInEachPath.assign(pathCount(), 0);
    // The range test protects the index: a record with a street outside 0 to pathCount() - 1 stays
    // listed but is not counted.
    for (const auto& rec : store.staticObj_TotalDetails)
        if (rec.nPathId >= 0 && rec.nPathId < pathCount()) ++store.nNoOfStaticObjInEachPath[rec.nPathId];

    KRX_Constants::nValfrStaticObjEnablingInPath = kStartStreetChance;
    KRX_Constants::nValArrForEachStaticObjEnableProbability = kStartObjectChances;
}
