"""The list of the layers, cmake/layers.txt, as the checks in tools/ read it (the build reads it
in cmake/layers.cmake); the file says what each field means."""
import dataclasses
import pathlib

LIST = "cmake/layers.txt"
FIELDS = ("library", "folders", "uses", "privately", "links", "shows")


@dataclasses.dataclass
class Layer:
    name: str
    library: str = ""
    folders: tuple = ()
    uses: tuple = ()
    privately: tuple = ()
    links: tuple = ()
    shows: tuple = ()  # empty: every header

    def built(self):
        """Whether the build makes this layer's library from the list (a static one)."""
        return self.library not in ("", "-") and bool(self.folders)


class ListError(Exception):
    pass


def read_layers(root):
    """The layers from the bottom, checked: each layer it uses is listed before it, no folder is
    in two layers, and every shown header exists in its layer. Raises ListError."""
    path = pathlib.Path(root) / LIST
    layers = {}
    layer = None
    for number, line in enumerate(path.read_text().splitlines(), 1):
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        if not line[0].isspace() and words[0] == "layer" and len(words) == 2:
            layer = layers.setdefault(words[1], Layer(words[1]))
        elif line[0].isspace() and layer and words[0] in FIELDS:
            value = words[1:]
            setattr(layer, words[0], " ".join(value) if words[0] == "library" else tuple(value))
        else:
            raise ListError(f"{LIST}:{number}: cannot read the line {line.strip()!r}")
    owner = {}
    for index, layer in enumerate(layers.values()):
        below = list(layers)[:index]
        for used in layer.uses + layer.privately:
            if used not in below:
                raise ListError(f"{LIST}: {layer.name} uses {used}, which is not a layer listed before it")
        for folder in layer.folders:
            if folder in owner:
                raise ListError(f"{LIST}: the folder {folder} is in both {owner[folder]} and {layer.name}")
            owner[folder] = layer.name
    for layer in layers.values():
        for header in layer.shows:
            if layer_of(layers.values(), header) is not layer or not (pathlib.Path(root) / header).is_file():
                raise ListError(f"{LIST}: {layer.name} shows {header}, which is not a header of its own")
    return list(layers.values())


def layer_of(layers, path):
    """The layer whose longest folder holds a path relative to the source root, or None."""
    best, length = None, -1
    for layer in layers:
        for folder in layer.folders:
            if (path == folder or path.startswith(folder + "/")) and len(folder) > length:
                best, length = layer, len(folder)
    return best


def may_use(layers, layer):
    """The names of the layers a layer may use: those it uses either way, and what those use
    PUBLIC, and so on down."""
    by_name = {l.name: l for l in layers}

    def shown_through(name):
        out = set()
        for used in by_name[name].uses:
            out |= {used} | shown_through(used)
        return out

    allowed = set()
    for used in layer.uses + layer.privately:
        allowed |= {used} | shown_through(used)
    return allowed
