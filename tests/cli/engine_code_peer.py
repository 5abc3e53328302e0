#!/usr/bin/env python3
"""The code `turnwise-calc --format TOOL` writes, read back as each tool reads it.

Each tool's constructors are stood in for here by a few lines that do what
the tool's own documentation says they do, with SciPy's Rotation doing the
arithmetic:

- Unity: Vector3(x, y, z), Quaternion(x, y, z, w), Matrix4x4 from four
  columns, Quaternion.AngleAxis(degrees, axis), Quaternion.Euler(x, y, z) in
  degrees turning about z, then x, then y (the fixed axes); floats with f.
- Unreal: FVector, FQuat(X, Y, Z, W), FQuat(Axis, AngleRad), FMatrix of four
  FPlane rows that turns row vectors (v * M), FRotator(Pitch, Yaw, Roll) in
  degrees: roll about x and pitch about y, both turning the other way, then
  yaw about z.
- Blender: Vector((x, y, z)), Quaternion((w, x, y, z)), Quaternion(axis,
  angle), Matrix(rows), Euler((x, y, z), order) in radians about the fixed
  axes in the order named.
- three.js: Vector3, Quaternion(x, y, z, w), setFromAxisAngle, Matrix3().set
  taking rows, Euler(x, y, z, order) in radians about the turning axes.
- Eigen: Vector3d, Quaterniond(w, x, y, z), AngleAxisd(angle, axis),
  products of AngleAxisd, the comma initializer row by row.
- GLM: vec3, quat(w, x, y, z), angleAxis(angle, axis), quat(vec3) of Euler
  angles (x, then y, then z about the fixed axes), mat3 column by column.
- numpy: np.array of the numbers as the Result writes them.

Seeded random rotations go through quaternion (w first and last), matrix,
axis-angle (radians and degrees), invert (a rotation, always radians) and
euler in all 24 sequences in both units and in each tool's convention; each
tool's code, where it writes one, must give back the operand's rotation. A
tool that refuses must be one whose constructor cannot take the sequence.

Usage: engine_code_peer.py PATH/TO/turnwise-calc
Exits 77 (skipped) when NumPy or SciPy is missing.
"""
import math
import random
import re
import subprocess
import sys

try:
    import numpy as np
    from scipy.spatial.transform import Rotation
except ImportError as error:
    print(f"skipped: SciPy is needed as the peer ({error}); install python3-scipy",
          file=sys.stderr)
    sys.exit(77)

SEED = 1218
ROUNDS = 3
TOLERANCE = 1e-6
TOOLS = ["unity", "unreal", "blender", "threejs", "eigen", "glm", "numpy"]


class Vec:
    """A 3D vector as the tools' vector types: unit length on request."""

    def __init__(self, *xyz):
        if len(xyz) == 1:
            xyz = tuple(xyz[0])
        self.v = np.array(xyz, dtype=float)

    def unit(self):
        return Vec(*(self.v / np.linalg.norm(self.v)))

    normalized = property(unit)         # Unity's property

    def GetSafeNormal(self):            # Unreal
        return self.unit()

    def normalize(self):                # three.js
        return self.unit()

    def normalized_(self):              # Blender and Eigen: a method
        return self.unit()


def turn(axis, angle):
    v = axis.v if isinstance(axis, Vec) else np.asarray(axis, dtype=float)
    return Rotation.from_rotvec(v / np.linalg.norm(v) * angle)


def unity_ns():
    class Quaternion:
        def __new__(cls, x, y, z, w):
            return Rotation.from_quat([x, y, z, w])

        @staticmethod
        def Euler(x, y, z):
            return Rotation.from_euler("zxy", [z, x, y], degrees=True)

        @staticmethod
        def AngleAxis(degrees, axis):
            return turn(axis, math.radians(degrees))

    def Matrix4x4(*columns):
        m = np.array([c[:3] for c in columns[:3]]).T
        return Rotation.from_matrix(m)

    class Mathf:
        Rad2Deg = 180.0 / math.pi
        Deg2Rad = math.pi / 180.0

    return {"Vector3": Vec, "Vector4": lambda *v: v, "Quaternion": Quaternion,
            "Matrix4x4": Matrix4x4, "Mathf": Mathf}


def unreal_ns():
    def FQuat(*args):
        if len(args) == 2:
            return turn(args[0], args[1])
        x, y, z, w = args
        return Rotation.from_quat([x, y, z, w])

    def FMatrix(*planes):
        rows = np.array([p[:3] for p in planes[:3]])
        return Rotation.from_matrix(rows.T)    # v * M turns row vectors

    def FRotator(pitch, yaw, roll):
        return Rotation.from_euler("xyz", [-roll, -pitch, yaw], degrees=True)

    return {"FVector": Vec, "FQuat": FQuat, "FPlane": lambda *v: v, "FMatrix": FMatrix,
            "FRotator": FRotator, "FMath_RadiansToDegrees": math.degrees,
            "FMath_DegreesToRadians": math.radians}


def blender_ns():
    def Quaternion(seq, angle=None):
        if angle is not None:
            return turn(seq, angle)
        w, x, y, z = seq
        return Rotation.from_quat([x, y, z, w])

    def Euler(angles, order):
        by_axis = dict(zip("XYZ", angles))
        return Rotation.from_euler(order.lower(), [by_axis[a] for a in order])

    class MathModule:
        radians = staticmethod(math.radians)
        degrees = staticmethod(math.degrees)

    return {"Vector": Vec, "Quaternion": Quaternion, "Euler": Euler,
            "Matrix": lambda rows: Rotation.from_matrix(np.array(rows)), "math": MathModule}


def threejs_ns():
    class Empty:
        def setFromAxisAngle(self, axis, angle):
            return turn(axis, angle)

    def Quaternion(*xyzw):
        return Rotation.from_quat(xyzw) if xyzw else Empty()

    class Matrix3:
        def set(self, *entries):
            return Rotation.from_matrix(np.array(entries).reshape(3, 3))

    def Euler(x, y, z, order):
        by_axis = {"X": x, "Y": y, "Z": z}
        return Rotation.from_euler(order.upper(), [by_axis[a] for a in order])

    class MathUtils:
        degToRad = staticmethod(math.radians)
        radToDeg = staticmethod(math.degrees)

    class Three:
        pass
    three = Three()
    three.Vector3, three.Quaternion, three.Matrix3 = Vec, Quaternion, Matrix3
    three.Euler, three.MathUtils = Euler, MathUtils
    return {"THREE": three}


def eigen_ns():
    class AngleAxis:
        def __init__(self, angle, axis):
            self.r = turn(axis, angle)

        def __mul__(self, other):
            return Product(self.r * other.r)

    class Product(AngleAxis):
        def __init__(self, r):
            self.r = r

    def Quaterniond(*args):
        if len(args) == 1:
            return args[0].r
        w, x, y, z = args
        return Rotation.from_quat([x, y, z, w])

    class Vector3d(Vec):
        @staticmethod
        def UnitX():
            return Vec(1, 0, 0)

        @staticmethod
        def UnitY():
            return Vec(0, 1, 0)

        @staticmethod
        def UnitZ():
            return Vec(0, 0, 1)

    return {"Eigen_Vector3d": Vector3d, "Eigen_Quaterniond": Quaterniond,
            "Eigen_AngleAxisd": AngleAxis, "EIGEN_PI": math.pi}


def glm_ns():
    def quat(*args):
        if len(args) == 1:
            return Rotation.from_euler("xyz", list(args[0].v))
        w, x, y, z = args
        return Rotation.from_quat([x, y, z, w])

    def mat3(*entries):
        return Rotation.from_matrix(np.array(entries).reshape(3, 3).T)

    return {"glm_vec3": Vec, "glm_quat": quat, "glm_mat3": mat3,
            "glm_angleAxis": lambda angle, axis: turn(axis, angle),
            "glm_normalize": lambda v: v.unit(), "glm_radians": math.radians,
            "glm_degrees": math.degrees}


NAMESPACES = {"unity": unity_ns(), "unreal": unreal_ns(), "blender": blender_ns(),
              "threejs": threejs_ns(), "eigen": eigen_ns(), "glm": glm_ns(),
              "numpy": {"np": np}}


def as_python(code):
    """The tool's code as a Python expression over the stand-ins above."""
    code = re.sub(r"\bnew ", "", code)
    code = re.sub(r"(\d)f\b", r"\1", code)              # float literals
    code = code.replace("::Unit", ".Unit").replace("::", "_")
    code = code.replace(".normalized()", ".normalized_()")
    # Eigen's comma initializer: (M() << a, b, ...).finished()
    code = re.sub(r"\(Eigen_Matrix3d\(\) << ([^)]*)\)\.finished\(\)", r"_comma([\1])", code)
    return code


def evaluate(tool, code):
    scope = dict(NAMESPACES[tool])
    # Eigen's comma initializer, row by row.
    scope["_comma"] = lambda entries: Rotation.from_matrix(np.array(entries).reshape(3, 3))
    return eval(as_python(code), scope)  # noqa: S307 - our own test's text


def run(calc, args):
    done = subprocess.run([calc, *args], capture_output=True, text=True, check=False)
    return done.returncode, done.stdout.strip(), done.stderr.strip()


def number(value):
    return repr(float(value)).replace("e+", "e")


def orders():
    found = []
    for a in "xyz":
        for b in "xyz":
            for c in "xyz":
                if a != b and b != c:
                    found += [a + b + c, (a + b + c).upper()]
    return found


def accepts(tool, settings):
    """Whether the tool's Euler constructor takes these Euler angles."""
    convention = settings.get("--convention", "turnwise")
    order = settings.get("--order", "xyz")
    fixed = {"unity": "zxy", "unreal": "xyz", "blender": "xyz", "threejs": "zyx", "ros": "xyz",
             "ned": "xyz"}
    if convention != "turnwise":
        extrinsic = fixed[convention]
    else:
        extrinsic = order if order.islower() else order[::-1].lower()
    three_axes = len(set(extrinsic)) == 3
    return {"unity": extrinsic == "zxy", "unreal": extrinsic == "xyz", "glm": extrinsic == "xyz",
            "blender": three_axes, "threejs": three_axes, "eigen": True,
            "numpy": True}[tool]


def main():
    calc = sys.argv[1]
    rng = random.Random(SEED)
    failures = []
    checked = 0
    for _ in range(ROUNDS):
        axis = [rng.uniform(-1, 1) for _ in range(3)]
        angle = rng.uniform(0.1, 3.0)
        operand = " ".join(number(v) for v in axis + [angle])
        expected = turn(axis, angle)
        runs = []
        for scalar_last in (False, True):
            runs.append((["quaternion"], {"--scalar-last": None} if scalar_last else {}, False))
        runs.append((["matrix"], {}, False))
        for degrees in (False, True):
            unit = {"--degrees": None} if degrees else {}
            runs.append((["axis-angle"], dict(unit), False))
            runs.append((["invert"], dict(unit), True))
            for order in orders():
                runs.append((["euler"], {**unit, "--order": order}, False))
        for convention in ("unity", "unreal", "blender", "threejs", "ros", "ned"):
            runs.append((["euler"], {"--convention": convention}, False))
        for op, settings, inverted in runs:
            args = ["--precision", "9"]
            for key, value in settings.items():
                args += [key] if value is None else [key, value]
            for tool in TOOLS:
                status, out, err = run(calc, [*args, "--format", tool, *op, operand])
                what = f"{' '.join(args)} {op[0]} '{operand}' as {tool}"
                if op == ["euler"] and not accepts(tool, settings):
                    if status != 1 or out:
                        failures.append(f"{what}: expected a refusal, got {status} '{out}'")
                    continue
                if status != 0:
                    failures.append(f"{what}: exit {status}: {err}")
                    continue
                if tool == "numpy":
                    _, plain, _ = run(calc, [*args, *op, operand])
                    got = np.ravel(eval(out, {"np": np}))  # noqa: S307
                    if not np.allclose(got, [float(f) for f in plain.split()], atol=0, rtol=0):
                        failures.append(f"{what}: {out} is not {plain}")
                    checked += 1
                    continue
                got = evaluate(tool, out)
                want = expected.inv() if inverted else expected
                gap = (got * want.inv()).magnitude()
                if gap > TOLERANCE:
                    failures.append(f"{what}: {out} turns {gap:.3g} rad from the operand")
                checked += 1
    for failure in failures[:20]:
        print(failure, file=sys.stderr)
    print(f"{checked} tool codes read back; {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
