#!/usr/bin/env python3
"""Rotation forms checked against SciPy's Rotation as a peer.

Seeded random rotations (and a few in gimbal lock) go through
`turnwise-calc --batch` into every form (quaternion in both orders, matrix,
Euler angles in all 24 sequences in radians and degrees) and back, and every
answer is compared with what SciPy gives for the same rotation:

- quaternion, matrix, euler: each number within 1e-9 of SciPy's (angles
  compared on the circle, so -180 and 180 agree);
- from-quaternion, from-matrix, from-euler, fed SciPy's numbers written in
  full: a unit axis and an angle in [0, pi] whose quaternion is within 1e-9
  of the one SciPy reads from the same numbers;
- each form the program wrote, read back by the matching from- operation,
  gives the rotation back within 3e-9 (two roundings at nine places);
- from-matrix fed the matrix written to four and to three decimals, as
  people paste it: where every entry of M M^T is within 1e-3 of the
  identity's, the rotation of SciPy's orthogonal polar factor of M (the
  nearest rotation) within 1e-9; beyond that, the refusal naming 1e-3.

In gimbal lock SciPy before 1.11 finds the second angle by an arc cosine,
good only to about 1e-8 there: a second angle SciPy gives within 1e-6 of a
limit of its range is taken as that limit, which the rotations built in lock
are at exactly.

Usage: rotation_forms_peer.py PATH/TO/turnwise-calc
Exits 77 (skipped) when NumPy or SciPy is missing.
"""
import json
import math
import subprocess
import sys
import warnings

try:
    import numpy as np
    from scipy.linalg import polar
    from scipy.spatial.transform import Rotation
except ImportError as error:
    print(f"skipped: SciPy is needed as the peer ({error}); "
          "install python3-scipy", file=sys.stderr)
    sys.exit(77)

SEED = 13
RANDOM_ROTATIONS = 60
TOLERANCE = 1e-9
ROUND_TRIP_TOLERANCE = 3e-9
PRECISION = 9

LETTERS = "xyz"
SEQUENCES = [a + b + c for a in LETTERS for b in LETTERS for c in LETTERS
             if a != b and b != c]
SEQUENCES += [s.upper() for s in SEQUENCES]
assert len(SEQUENCES) == 24


def number(value):
    """A float in full, in the grammar the program reads (no '+')."""
    return repr(float(value)).replace("e+", "e")


def text(values):
    return " ".join(number(v) for v in values)


def canonical(quat_xyzw):
    """SciPy's quaternion (x, y, z, w) as the one with w >= 0."""
    q = np.asarray(quat_xyzw, dtype=float)
    return -q if q[3] < 0 else q


def quaternion_of_rotation_text(answer):
    """(x, y, z, w) of the program's 'axis x y z angle', and the checks a
    rotation result must pass: unit axis, angle in [0, pi]."""
    x, y, z, angle = (float(f) for f in answer.split(" "))
    length = math.sqrt(x * x + y * y + z * z)
    problems = []
    if abs(length - 1.0) > 3e-9:
        problems.append(f"axis length {length}")
    if not 0.0 <= angle <= math.pi + 1e-9:
        problems.append(f"angle {angle} outside [0, pi]")
    s = math.sin(angle / 2)
    q = np.array([x / length * s, y / length * s, z / length * s, math.cos(angle / 2)])
    return canonical(q), problems


def same_rotation(q1, q2, tolerance):
    # At w = 0 both q and -q have w >= 0.
    return min(np.max(np.abs(q1 - q2)), np.max(np.abs(q1 + q2))) <= tolerance


# How far M M^T may be from the identity, entry by entry, for from-matrix to
# take the nearest rotation; matrices within BOUNDARY_SLACK of that limit
# are not asked, as rounding in M M^T may put them on either side.
MATRIX_SLACK = 1e-3
BOUNDARY_SLACK = 1e-12
NOT_ROTATION = ("A is not a rotation matrix: its rows must\nbe perpendicular and of "
                "length 1 (within\n1e-3), and its determinant +1.")
SCALED = "A is a scaled matrix, not a rotation: its\nrows must have length 1."


class Refused:
    """An answer that must be this error message."""

    def __init__(self, message):
        self.message = message


def departure(matrix):
    """The largest entry of |M M^T - I|."""
    m = np.asarray(matrix, dtype=float).reshape(3, 3)
    return float(np.max(np.abs(m @ m.T - np.eye(3))))


def angle_gap(a, b, full_turn):
    gap = abs(a - b) % full_turn
    return min(gap, full_turn - gap)


def rotations():
    rng = np.random.default_rng(SEED)
    found = list(Rotation.random(RANDOM_ROTATIONS, random_state=rng))
    # Gimbal lock in every sequence, at both ends of the second angle's range.
    for seq in SEQUENCES:
        proper = seq[0].lower() == seq[2].lower()
        for second in ((0.0, 180.0) if proper else (-90.0, 90.0)):
            found.append(Rotation.from_euler(seq, [37.0, second, -21.0], degrees=True))
    found.append(Rotation.identity())
    return found


def snap_to_limit(second, proper, degrees):
    """SciPy's second angle, taken as the limit of its range when within 1e-6."""
    half = 90.0 if degrees else math.pi / 2
    limits = (0.0, 2 * half) if proper else (-half, half)
    for limit in limits:
        if abs(second - limit) <= (1e-6 * 180 / math.pi if degrees else 1e-6):
            return limit
    return second


def main():
    calc = sys.argv[1]
    requests = []  # (request, check) pairs; check(answer) gives a list of faults

    def ask(request, check):
        request.setdefault("precision", PRECISION)
        requests.append((request, check))

    for rotation in rotations():
        rotvec = rotation.as_rotvec()
        angle = float(np.linalg.norm(rotvec))
        axis = rotvec / angle if angle > 0 else np.array([0.0, 1.0, 0.0])
        rotation_text = text(list(axis) + [angle])
        expected_q = canonical(rotation.as_quat())

        def rotation_check(answer, expected=expected_q, tolerance=TOLERANCE):
            q, problems = quaternion_of_rotation_text(answer)
            if not same_rotation(q, expected, tolerance):
                problems.append(f"quaternion {q} is not {expected}")
            return problems

        def round_trip(request, expected=expected_q):
            """The form the program wrote, read back by request's op."""
            def check(answer):
                ask(dict(request, a=answer), lambda back: rotation_check(
                    back, expected, ROUND_TRIP_TOLERANCE))
                return []
            return check

        def numbers_check(expected, full_turn=None, then=None):
            def check(answer):
                got = [float(f) for f in answer.split(" ")]
                if len(got) != len(expected):
                    return [f"{len(got)} numbers"]
                for g, e in zip(got, expected):
                    gap = angle_gap(g, e, full_turn) if full_turn else abs(g - e)
                    if gap > TOLERANCE:
                        return [f"{got} is not {list(expected)}"]
                return then(answer) if then else []
            return check

        for scalar_last in (False, True):
            order = [0, 1, 2, 3] if scalar_last else [3, 0, 1, 2]
            expected = expected_q[order]
            ask({"op": "quaternion", "a": rotation_text, "scalar_last": scalar_last},
                numbers_check(expected, then=round_trip(
                    {"op": "from-quaternion", "scalar_last": scalar_last})))
            ask({"op": "from-quaternion", "a": text(rotation.as_quat()[order]),
                 "scalar_last": scalar_last}, rotation_check)
            # Any length: SciPy normalises too.
            scaled = rotation.as_quat() * 7.5
            ask({"op": "from-quaternion", "a": text(scaled[order]), "scalar_last": scalar_last},
                lambda answer, q=canonical(Rotation.from_quat(scaled).as_quat()):
                rotation_check(answer, q))

        matrix = rotation.as_matrix().reshape(9)
        ask({"op": "matrix", "a": rotation_text},
            numbers_check(matrix, then=round_trip({"op": "from-matrix"})))
        ask({"op": "from-matrix", "a": text(matrix)}, rotation_check)

        # Written to a few decimals: the nearest rotation, or refused.
        for decimals in (4, 3):
            written = np.round(matrix, decimals) + 0.0  # no -0
            gap = departure(written)
            if abs(gap - MATRIX_SLACK) <= BOUNDARY_SLACK:
                continue
            if gap > MATRIX_SLACK:
                ask({"op": "from-matrix", "a": text(written)}, Refused(NOT_ROTATION))
                continue
            nearest, _ = polar(written.reshape(3, 3))
            ask({"op": "from-matrix", "a": text(written)},
                lambda answer, q=canonical(Rotation.from_matrix(nearest).as_quat()):
                rotation_check(answer, q))
        # Stretched evenly just inside and just outside the limit.
        for stretch in (MATRIX_SLACK * 0.999, MATRIX_SLACK * 1.001):
            stretched = matrix * math.sqrt(1.0 + stretch)
            ask({"op": "from-matrix", "a": text(stretched)},
                rotation_check if stretch < MATRIX_SLACK else Refused(SCALED))

        for seq in SEQUENCES:
            for degrees in (False, True):
                with warnings.catch_warnings():
                    warnings.simplefilter("ignore")  # SciPy's gimbal lock warning
                    angles = rotation.as_euler(seq, degrees=degrees)
                angles[1] = snap_to_limit(angles[1], seq[0] == seq[2], degrees)
                peer = canonical(Rotation.from_euler(seq, angles, degrees=degrees).as_quat())
                common = {"order": seq, "degrees": degrees}
                ask(dict(common, op="euler", a=rotation_text),
                    numbers_check(angles, 360.0 if degrees else 2 * math.pi,
                                  then=round_trip(dict(common, op="from-euler"))))
                ask(dict(common, op="from-euler", a=text(angles)),
                    lambda answer, q=peer: rotation_check(answer, q))

    faults = []
    checked = 0
    while requests:
        batch, requests = requests, []
        lines = "".join(json.dumps(request) + "\n" for request, _ in batch)
        run = subprocess.run([calc, "--batch"], input=lines, capture_output=True,
                             text=True, check=False)
        answers = run.stdout.splitlines()
        if run.returncode != 0 or len(answers) != len(batch):
            print(f"turnwise-calc --batch exited {run.returncode} with {len(answers)} "
                  f"answers to {len(batch)} requests: {run.stderr}", file=sys.stderr)
            return 1
        for (request, check), line in zip(batch, answers):
            answer = json.loads(line)
            checked += 1
            if isinstance(check, Refused):
                if answer.get("error") != check.message:
                    faults.append(f"{json.dumps(request)} -> {line}: not refused")
                continue
            if "result" not in answer:
                faults.append(f"{json.dumps(request)} -> {line}")
                continue
            for fault in check(answer["result"]):
                faults.append(f"{json.dumps(request)} -> {answer['result']}: {fault}")

    for fault in faults[:int(__import__("os").environ.get("PEER_SHOW", "40"))]:
        print(fault, file=sys.stderr)
    print(f"{checked} answers checked against SciPy {__import__('scipy').__version__}, "
          f"{len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
