"""Street objects and the static catalogue objects: templates under Objects/ and StaticObjects/ with their
meshes. Returns the scene objects that the game scene holds for the static catalogue rows."""


def bake(write):
    return []
