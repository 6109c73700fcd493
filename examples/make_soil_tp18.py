#!/usr/bin/env python3
"""Writes soil.TP18, the maxima file of the sample deck soil.txt.

The analysis program leaves the largest value of each result over the whole
shaking in a binary file named after the deck with ".TP18"; conversion 2
turns it into the output vectors of the neutral file's maximum output set.
This script writes such a file by hand for the sample, so that conversion 2
can be tried without running the analysis:

    python3 make_soil_tp18.py [OUTPUT]      (default: soil.TP18 beside it)

The file is a sequence of records, each framed by its length in bytes (a
4-byte little-endian integer before and after it).  Every result kind is a
header record followed by one data record:

  header  "MAXR", result kind, sub-type, 0           (three 4-byte integers)
  data    n; the n entity numbers; n integers that are not used (0 here);
          then per entity the stored 4-byte reals, in pairs: the maximum of
          a component and a second real that the converter passes over
          (0.0 here)

Sub-type 1 is the model itself (4 and 5 would be the left and right
free-field columns).  Two kinds are written:

  101  node acceleration, in Gal (cm/s2): six pairs per node, X, Y, Z and
       the rotations RX, RY, RZ; the total is formed by the converter.  The
       factors file factors.txt scales them by 0.01 to m/s2.
  105  solid stress, in kN/m2: nine pairs per element, the normal stresses
       X, Y, Z, the shear stresses XY, YZ, ZX and the largest shear stress
       (3D, SV, SH).

The shaking comes up from the base (150 Gal at nodes 9-12) and grows
towards the ground surface (about 300 Gal at nodes 1-4).
"""

import struct
import sys
from pathlib import Path

# node: peak X and Z acceleration (Gal); Y and the rotations are 0
ACCELERATION = {
    1: (312.0, 41.0),
    2: (298.0, 38.5),
    3: (301.5, 39.0),
    4: (315.0, 42.0),
    5: (221.0, 25.0),
    6: (214.5, 24.0),
    7: (216.0, 24.5),
    8: (223.0, 26.0),
    9: (150.0, 10.0),
    10: (150.0, 10.0),
    11: (150.0, 10.0),
    12: (150.0, 10.0),
}

# element: peak normal stresses X, Z and shear stress ZX (kN/m2); Y and the
# other shears are 0, the largest shear stress (3D and SV) is the ZX one
STRESS = {
    1: (12.5, 18.0, 24.0),
    2: (11.0, 17.5, 25.5),
    3: (12.0, 18.5, 23.5),
    4: (30.0, 41.0, 46.0),
    5: (28.5, 40.0, 47.5),
    6: (29.5, 42.5, 45.0),
}


def record(body: bytes) -> bytes:
    size = struct.pack("<i", len(body))
    return size + body + size


def block(kind: int, values: dict) -> bytes:
    """The header and data records of one result kind, sub-type 1."""
    numbers = sorted(values)
    data = struct.pack("<i", len(numbers))
    data += struct.pack(f"<{len(numbers)}i", *numbers)
    data += struct.pack(f"<{len(numbers)}i", *([0] * len(numbers)))
    for n in numbers:
        for v in values[n]:
            data += struct.pack("<2f", v, 0.0)
    return record(b"MAXR" + struct.pack("<3i", kind, 1, 0)) + record(data)


def main() -> int:
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).with_name("soil.TP18")
    accel = {n: (x, 0.0, z, 0.0, 0.0, 0.0) for n, (x, z) in ACCELERATION.items()}
    stress = {
        n: (sx, 0.0, sz, 0.0, 0.0, t, t, t, 0.0) for n, (sx, sz, t) in STRESS.items()
    }
    out.write_bytes(block(101, accel) + block(105, stress))
    return 0


if __name__ == "__main__":
    sys.exit(main())
