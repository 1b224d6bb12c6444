/*
 * Gives the game one place for the text by which it finds resources, bones and scene objects.
 * Values ending in a slash or an unfinished name are prefixes to be completed; the others are
 * whole names. They are plain const char pointers, so joining two needs a std::string or a
 * formatter, and == compares addresses, not letters. The text has to match the assets and models
 * letter for letter: a constant can be renamed freely in code, but a changed value needs the
 * matching asset or bone.
 */
#pragma once
// Resource paths (the loader appends an index or a name), bone paths inside the character models, and
// the names, tags and layers of scene objects.

namespace KRX_Constants {

// Bone paths inside the character models.
inline constexpr const char* Path_AIPlayerWrist_Left = "Body/hip/spine/chest/shoulder.L/upper_arm.L/forearm.L/hand.L";
// Stops at the head bone itself, one level above the head_end that Path_AIPlayer_Head reaches.
inline constexpr const char* Path_AIPlayer_HeadforShadow = "Body/hip/spine/chest/neck/head";
inline constexpr const char* Path_AIPlayerWrist_Right = "Body/hip/spine/chest/shoulder.R/upper_arm.R/forearm.R/hand.R";
inline constexpr const char* Path_AIPlayer_Head = "Body/hip/spine/chest/neck/head/head_end";
// Points at the hip, not the head, so it is not interchangeable with Path_AIPlayer_HeadforShadow.
inline constexpr const char* Hero_headfor_shadow = "Body/hip";
inline constexpr const char* Path_Hero_Head = "Body/hip/spine/chest/neck/head/head_end";
// Goes one bone further than the robber's wrist path, to hand.R_end, so the two paths do not name
// the same joint.
inline constexpr const char* Path_Hero_Wrist =
    "Body/hip/spine/chest/shoulder.R/upper_arm.R/forearm.R/hand.R/hand.R_end";
inline constexpr const char* Path_Hero_Wrist_Left =
    "Body/hip/spine/chest/shoulder.L/upper_arm.L/forearm.L/hand.L/hand.L_end";
// Both hero wrist paths and the head path run through this bone; a renamed bone up to here breaks
// them too.
inline constexpr const char* Path_Hero_Chest = "Body/hip/spine/chest";
// Branches off at the hip, so it shares only Body/hip with the chest and arm paths.
inline constexpr const char* Path_Hero_thingR = "Body/hip/thigh.R";

// Resource paths.
inline constexpr const char* Path_HeroFace = "HeroMaterials/face/hero";
// Open-ended prefix: with 3 appended it becomes HeroMaterials/Materials/Hero_3.
inline constexpr const char* Path_HeroMaterials = "HeroMaterials/Materials/Hero_";
// A complete name with a small h, so appending to Path_HeroMaterials does not produce it.
inline constexpr const char* Path_HeroMat_Transparent = "HeroMaterials/Materials/hero_Transparent";
inline constexpr const char* Path_Hero_Prefab = "HeroMaterials/Hero_";
// Same stem as Path_Hero_Prefab inside a low folder, so one suffix picks the matching model in
// both sets: 3 gives HeroMaterials/Hero_3 and HeroMaterials/low/Hero_3.
inline constexpr const char* Path_Hero_Prefab_Low = "HeroMaterials/low/Hero_";
inline constexpr const char* Path_Heroine_Face = "HeroMaterials/face/Heroine";
inline constexpr const char* Path_Controller_Hero = "Controller/Hero";
inline constexpr const char* Path_Controller_AIPlayer = "Controller/AIPlayerCtrlr";
inline constexpr const char* Path_Controller_SurpriseAIPlayer = "Controller/Surprise_playerController";
inline constexpr const char* Path_Controller_3DUI = "Controller/GUI_Char_Contoller";
inline constexpr const char* Path_Controller_Heroine = "Controller/Heroine";
inline constexpr const char* Path_AIPlayerMaterials = "AIPlayer/Materials/";
inline constexpr const char* Path_AIPlayerWoundedTexures = "AIPlayer/Materials/WoundedTextures/";
inline constexpr const char* Path_AIPlayerModels = "AIPlayer/";
// Mirrors Path_AIPlayerModels in the same way; the trailing slash means a whole model name
// follows.
inline constexpr const char* Path_AIPlayerModels_Low = "AIPlayer/low/";
inline constexpr const char* Path_StaticObjString = "StaticObjects/";
inline constexpr const char* Path_purchaseItemsImages = "Images/PurchaseItems/";
inline constexpr const char* Path_Alphabetics = "Objects/Letters/";
inline constexpr const char* Path_CollectionItemsImages = "Images/CollectionItems/";
// Unlike the folder prefixes, this ends inside the file name, so the suffix follows without a
// slash: 2 gives Faces/AIPlayer2.
inline constexpr const char* Path_AIPlayerFace = "AIPlayer/Materials/Faces/AIPlayer";
inline constexpr const char* Path_ObjTextures = "Objects/Materials/Texture/";
inline constexpr const char* AudioClipsPath = "Audio/";
inline constexpr const char* AudioClipsPath_Coins = "Audio/CoinSounds/Coin_";
inline constexpr const char* MoregamesTitle = "Images/MoregameTitle";

// Fonts.
inline constexpr const char* Font_TitanOne = "Fonts/TitanOne-Regular";
inline constexpr const char* Font_Nunito = "Fonts/Nunito-Regular";
inline constexpr const char* Font_Jellee_Roman = "Fonts/Jellee-Roman";
// The space belongs to the resource name and must be kept; like the other font paths, this one
// carries no file extension.
inline constexpr const char* Font_nulshock = "Fonts/nulshock bd";
inline constexpr const char* Font_Nunito_Bold = "Fonts/Nunito-Bold";
inline constexpr const char* Font_TakeYour = "Fonts/TakeYourClothesOffWhenYouDance";
inline constexpr const char* Font_alpha_echo = "Fonts/alpha_echo";
inline constexpr const char* Font_alpha_echo_1 = "Fonts/alpha_echo_1";
inline constexpr const char* Font_TTMasters = "Fonts/TT Masters DEMO Black";
inline constexpr const char* Font_chelaOne = "Fonts/ChelaOne-Regular";
// The resource is called LED, so searching the assets for the constant's own name finds nothing.
inline constexpr const char* Font_SevenSegment = "Fonts/LED";
inline constexpr const char* Font_LemonR = "Fonts/Lemon-Regular";

// Object names, tags and layers.
inline constexpr const char* Hero_String = "Hero_";
inline constexpr const char* Heroine_String = "Heroine";
inline constexpr const char* Cap = "Cap";
inline constexpr const char* Collider = "_Collider";
inline constexpr const char* AIPlayerString = "AIPlayer";
inline constexpr const char* SurpriseAIplayer = "SurpriseAIPlayer";
inline constexpr const char* AI_AttackedState = "Attacked";
inline constexpr const char* CamIntroTarget = "CamIntroTarget";
inline constexpr const char* EndlessBag = "EndlessBag";
inline constexpr const char* String_AIWrist = "AIWRIST";
// Only this exact spelling matches the layer, so keep the text and the scene's layer name in step.
inline constexpr const char* layer_CollisionCheck = "CollsionCheck";
inline constexpr const char* layer_3DUI = "3DUI";
inline constexpr const char* layer_Characters = "Characters";
inline constexpr const char* layer_selection = "selection";
// Same text as Hero_String but a separate constant; changing one leaves the other as it was.
inline constexpr const char* Tag_Hero = "Hero_";
inline constexpr const char* Tag_Player = "Player";
inline constexpr const char* Tag_ThrowObj = "ThrowObj";
inline constexpr const char* Tag_KickObj = "KickObj";
inline constexpr const char* Tag_Letter = "Letters";
inline constexpr const char* Tag_SplPowers = "SplPowers";
inline constexpr const char* Tag_Finish = "Finish";
inline constexpr const char* Tag_CollectionObj = "CollectionItems";
inline constexpr const char* Tag_BB_Item = "BB_Items";
inline constexpr const char* Tag_BB_DestArea = "BB_DestArea";
inline constexpr const char* Tag_MissionFailedGate = "MissionFailedGate";
// This text also occurs inside "ThrowObj" and "KickObj", so a tag has to be compared whole; a
// substring search would mix them up.
inline constexpr const char* Tag_DynamicObj = "Obj";
inline constexpr const char* Tag_EnergyItem = "EnergyItems";
inline constexpr const char* Tag_Coin = "Coin";
inline constexpr const char* Tag_Glow = "Glow";
inline constexpr const char* Tag_MapBtnGlow = "MapBtnGlow";
inline constexpr const char* Tag_Bag = "Bag";
inline constexpr const char* playerString = "Player";

// Interface images read by the game itself (the screens take theirs from their canvas templates).
inline constexpr const char* _Bottle = "Images/UI/Bottle";
inline constexpr const char* _Ball = "Images/UI/Ball";
inline constexpr const char* _Jump = "Images/UI/jump";
inline constexpr const char* _Slide = "Images/UI/slide";
inline constexpr const char* _HandTap = "Images/UI/hand_Tap";
inline constexpr const char* _CloseRect = "Images/UI/RectClose";
inline constexpr const char* _StarImg = "Images/UI/StarImage";
inline constexpr const char* _Star_Empty = "Images/UI/StarImage_Null";

// The mission screens name the challenge icons without the underscore.
inline constexpr const char* Jump = _Jump;
// Copies the pointer, not a second literal, so a new path given to _Slide reaches this name too.
inline constexpr const char* Slide = _Slide;
inline constexpr const char* Ball = _Ball;
inline constexpr const char* Bottle = _Bottle;

// Share-screen default picture.
inline constexpr const char* defaultFB = "New_UI/default_fb";

}  // namespace KRX_Constants
