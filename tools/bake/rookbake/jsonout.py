"""Writes JSON the same way every time: keys in the order given, floats rounded to what matters."""

import json


def _clean(v):
    if isinstance(v, float):
        r = round(v, 5)
        return 0.0 if r == 0 else r
    if isinstance(v, dict):
        return {k: _clean(x) for k, x in v.items()}
    if isinstance(v, (list, tuple)):
        return [_clean(x) for x in v]
    return v


def dumps(value):
    return json.dumps(_clean(value), indent=1, ensure_ascii=False) + "\n"
