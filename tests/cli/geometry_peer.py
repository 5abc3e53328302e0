#!/usr/bin/env python3
"""Comparing and interpolating rotations checked against SciPy's Rotation.

Seeded random rotations, written as an axis of any length and an angle
anywhere in three turns either way, go through `turnwise-calc --batch` at
precision 9, and every answer is compared with what SciPy gives for the same
rotations within 1e-9 (rotations as rotations: q and -q are the same turn):

- slerp A B with t in [0, 1]: scipy.spatial.transform.Slerp over A at 0 and
  B at 1 (SciPy does not extrapolate);
- difference A B: B * A.inv();
- rotation-angle A B: (B * A.inv()).magnitude(), in radians and degrees;
  rotation-angle A alone: A.magnitude();
- from-axis-angle, the angle in radians and in degrees: from_rotvec;
- axis-angle, in radians and degrees: as_rotvec, its direction and length.

Every rotation result must be canonical as well: a unit axis and an angle
in [0, pi].

Usage: geometry_peer.py PATH/TO/turnwise-calc
Exits 77 (skipped) when NumPy or SciPy is missing.
"""
import json
import math
import os
import subprocess
import sys

try:
    import numpy as np
    import scipy
    from scipy.spatial.transform import Rotation, Slerp
except ImportError as error:
    print(f"skipped: SciPy is needed as the peer ({error}); "
          "install python3-scipy", file=sys.stderr)
    sys.exit(77)

SEED = 22
RANDOM_CASES = 200
TOLERANCE = 1e-9
PRECISION = 9


def number(value):
    """A float in full, in the grammar the program reads (no '+')."""
    return repr(float(value)).replace("e+", "e")


def text(values):
    return " ".join(number(v) for v in values)


def canonical(quat_xyzw):
    q = np.asarray(quat_xyzw, dtype=float)
    return -q if q[3] < 0 else q


def quaternion_of_rotation_text(answer):
    """(x, y, z, w) of the program's 'axis x y z angle', and the faults of a
    rotation result that is not canonical."""
    fields = [float(f) for f in answer.split(" ")]
    if len(fields) != 4:
        return None, [f"{len(fields)} numbers, not a rotation"]
    x, y, z, angle = fields
    length = math.sqrt(x * x + y * y + z * z)
    problems = []
    if abs(length - 1.0) > 3e-9:
        problems.append(f"axis length {length}")
    if not 0.0 <= angle <= math.pi + 1e-9:
        problems.append(f"angle {angle} outside [0, pi]")
    s = math.sin(angle / 2)
    q = np.array([x / length * s, y / length * s, z / length * s, math.cos(angle / 2)])
    return canonical(q), problems


def rotation_check(expected):
    expected_q = canonical(expected.as_quat())

    def check(answer):
        q, problems = quaternion_of_rotation_text(answer)
        if q is not None:
            gap = min(np.max(np.abs(q - expected_q)), np.max(np.abs(q + expected_q)))
            if gap > TOLERANCE:
                problems.append(f"quaternion {q} is not {expected_q} (gap {gap:.3g})")
        return problems
    return check


def scalar_check(expected):
    def check(answer):
        got = float(answer)
        if abs(got - expected) > TOLERANCE:
            return [f"{got} is not {expected} (gap {abs(got - expected):.3g})"]
        return []
    return check


def axis_angle_check(rotation, degrees):
    """The canonical axis and angle of `rotation`: SciPy's rotation vector's
    direction and length. At a half turn either axis sign is right."""
    rotvec = rotation.as_rotvec()
    angle = float(np.linalg.norm(rotvec))

    def check(answer):
        fields = [float(f) for f in answer.split(" ")]
        if len(fields) != 4:
            return [f"{len(fields)} numbers"]
        got_angle = math.radians(fields[3]) if degrees else fields[3]
        problems = rotation_check(rotation)(text(fields[:3] + [got_angle]))
        # Degrees: the angle itself within the tolerance, in degrees.
        expected_angle = math.degrees(angle) if degrees else angle
        if abs(fields[3] - expected_angle) > TOLERANCE:
            problems.append(f"angle {fields[3]} is not {expected_angle}")
        return problems
    return check


def turn_text(rng, rotation):
    """`rotation` as an axis of random length and an angle shifted by whole
    turns, either way round: the program takes rotations as written."""
    rotvec = rotation.as_rotvec()
    angle = float(np.linalg.norm(rotvec))
    axis = rotvec / angle if angle > 0 else np.array([0.0, 1.0, 0.0])
    if rng.random() < 0.5:
        axis, angle = -axis, -angle
    angle += 2 * math.pi * int(rng.integers(-2, 3))
    return text(list(axis * 10 ** rng.uniform(-3, 3)) + [angle])


def main():
    calc = sys.argv[1]
    rng = np.random.default_rng(SEED)
    requests = []

    def ask(request, check):
        request.setdefault("precision", PRECISION)
        requests.append((request, check))

    firsts = Rotation.random(RANDOM_CASES, random_state=rng)
    seconds = Rotation.random(RANDOM_CASES, random_state=rng)
    pairs = [(firsts[i], seconds[i]) for i in range(RANDOM_CASES)]
    # B a small turn from A, and a turn close to a half turn from A.
    for i in range(20):
        a = firsts[i]
        for angle in (1e-6, math.pi - 1e-6):
            axis = rng.normal(size=3)
            pairs.append((a, Rotation.from_rotvec(axis / np.linalg.norm(axis) * angle) * a))

    for a, b in pairs:
        a_text, b_text = turn_text(rng, a), turn_text(rng, b)
        difference = b * a.inv()
        ask({"op": "difference", "a": a_text, "b": b_text}, rotation_check(difference))
        ask({"op": "rotation-angle", "a": a_text, "b": b_text},
            scalar_check(difference.magnitude()))
        ask({"op": "rotation-angle", "a": a_text, "b": b_text, "degrees": True},
            scalar_check(math.degrees(difference.magnitude())))
        ask({"op": "rotation-angle", "a": a_text}, scalar_check(a.magnitude()))
        slerp = Slerp([0.0, 1.0], Rotation.concatenate([a, b]))
        for t in (0.0, 0.25, 0.5, float(rng.random()), 1.0):
            ask({"op": "slerp", "a": a_text, "b": b_text, "t": t}, rotation_check(slerp([t])[0]))

    for rotation in firsts:
        rotvec = rotation.as_rotvec()
        angle = float(np.linalg.norm(rotvec))
        axis = rotvec / angle * 10 ** rng.uniform(-3, 3)
        ask({"op": "from-axis-angle", "a": text(list(axis) + [angle])},
            rotation_check(Rotation.from_rotvec(rotvec)))
        ask({"op": "from-axis-angle", "a": text(list(axis) + [math.degrees(angle)]),
             "degrees": True}, rotation_check(Rotation.from_rotvec(rotvec)))
        written = turn_text(rng, rotation)
        for degrees in (False, True):
            ask({"op": "axis-angle", "a": written, "degrees": degrees},
                axis_angle_check(rotation, degrees))

    lines = "".join(json.dumps(request) + "\n" for request, _ in requests)
    run = subprocess.run([calc, "--batch"], input=lines, capture_output=True,
                         text=True, check=False)
    answers = run.stdout.splitlines()
    if run.returncode != 0 or len(answers) != len(requests):
        print(f"turnwise-calc --batch exited {run.returncode} with {len(answers)} "
              f"answers to {len(requests)} requests: {run.stderr}", file=sys.stderr)
        return 1
    faults = []
    for (request, check), line in zip(requests, answers):
        answer = json.loads(line)
        if "result" not in answer:
            faults.append(f"{json.dumps(request)} -> {line}")
            continue
        for fault in check(answer["result"]):
            faults.append(f"{json.dumps(request)} -> {answer['result']}: {fault}")

    for fault in faults[:int(os.environ.get("PEER_SHOW", "40"))]:
        print(fault, file=sys.stderr)
    print(f"{len(requests)} answers checked against SciPy {scipy.__version__}, "
          f"{len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
