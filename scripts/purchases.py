"""What the runs that break the game during purchases share: the lanes that buy, franchise and load a cloud save, the
reading of the saves and of the local store, and the check of the one against the other.

A lane plays on a data folder of its own. Its setup plays, once, up to where its purchases can begin; `purchase` gives
a script up to the moment that matters (the tap on "Buy", "Pay later", "Franchise!" or the restore's confirmation),
that tap, and the steps after it; `check` compares the saves before a round with those after the start that follows
it, and counts what it finds in a `Tally`:
  lost          a charged order whose reward is not in the saves
  doubled       a reward that is in the saves more often than its order was charged
  unconfirmed   an order still open in the store after the start settled: charged and never confirmed, or never paid
  uncharged     a transaction confirmed and never charged
  twice         a transaction confirmed twice, or charged twice
  half-applied  a change that reached some features' files and not others (a chest's gems, its cards and its count
                among the lifetime statistics; the piggy bank's gems and its emptying; a franchise, the reset of its
                shops and the clients it brought; a cloud save's files)
  stuck         a start after the round that did not play on
"""
import collections
import datetime
import json
import os
import shutil
import signal
import subprocess
import threading
import time

import msgpack

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DRIVE = os.path.join(ROOT, os.environ.get("MIREFOLD_BUILD", "build/release"), "bin", "mirefold-drive")
OPENINGS = os.path.join(ROOT, "tests", "play", "openings")
START = datetime.datetime(2027, 1, 15, 9, 0, tzinfo=datetime.timezone.utc)

# What each order gives, in the currency the check follows (content/store, content/festival/FestivalShop).
GEMS = {"mirefold.gems.1": 200, "mirefold.gems.2": 550, "mirefold.gems.3": 1200, "mirefold.gems.4": 2600,
        "mirefold.gems.5": 7000, "mirefold.no_ads": 100, "mirefold.welcome_pack": 600, "mirefold.deal.gems": 700,
        "mirefold.deal.time": 150, "mirefold.deal.cards": 500}
MOONSTONES = {"mirefold.moonstones.1": 200, "mirefold.moonstones.2": 550, "mirefold.moonstones.3": 1200}
PIGGY = "mirefold.piggy_bank"
# The piggy bank's levels' reward multipliers, and what each level past them adds (content/store/PiggyBank.assets.yaml).
PIGGY_MULTIPLIERS = [1.5, 0.15, 0.25, 0.5]
PIGGY_MULTIPLIER_PAST_THE_LEVELS = 0.1
WOOD_CHEST_GEMS = 30


def product_of(product):
    return product[: -len(".sale")] if product.endswith(".sale") else product


# ---------------------------------------------------------------------------------------------------------- the saves

def record(folder, name):
    """The record of a save file, or None. A file may carry a four-byte version before its MessagePack."""
    try:
        data = open(os.path.join(folder, name), "rb").read()
    except (FileNotFoundError, IsADirectoryError):
        return None
    for skip in (0, 4):
        unpacker = msgpack.Unpacker(raw=False, strict_map_key=False)
        unpacker.feed(data[skip:])
        try:
            value = next(unpacker)
        except Exception:
            continue
        if isinstance(value, list):
            return value
    return None


def currencies(folder, name):
    saved = record(folder, name) or [[]]
    return {entry[0]: entry[1] for entry in saved[0] if entry and entry[0] is not None}


class Saves:
    """The fields of the saves that the check follows."""

    def __init__(self, folder):
        economy = currencies(folder, "Economy_2.gd")
        self.gems = economy.get("HardCurrency", 0.0)
        self.clients = economy.get("Clients", 0.0)
        self.moonstones = currencies(folder, "FestivalEconomy_1.gd").get("SpecialEventHardCurrency", 0.0)
        state = record(folder, "GameStateModule_v3.gd")
        chests = state[5] if state and len(state) > 5 else [0] * 9
        self.wood_chests = chests[4]
        self.chests = sum(chests[4:9])
        cards = record(folder, "CardsModule_1.gd")
        self.cards = sum(card[1] + card[2] for card in cards[0]) if cards else 0
        piggy = record(folder, "PiggyBankModule_1.gd") or [0.0, 0]
        self.piggy_value, self.piggy_level = piggy[0], piggy[1]
        prestige = record(folder, "PrestigeModule_1.gd") or [-1, 0.0, 0.0]
        self.franchises, self.last_franchise_clients = prestige[0], prestige[2]
        generators = record(folder, "GeneratorsModule_1.gd") or [0, []]
        self.shop_levels = sum(generator[0] for generator in generators[1])

    def piggy_payout(self):
        level = max(self.piggy_level, 0)
        reached = min(level, len(PIGGY_MULTIPLIERS) - 1) + 1
        past = (level - (reached - 1)) * PIGGY_MULTIPLIER_PAST_THE_LEVELS
        return self.piggy_value * (1 + sum(PIGGY_MULTIPLIERS[:reached]) + past)


class Store:
    """The local store's log and state."""

    def __init__(self, folder):
        self.lines = []
        try:
            self.lines = open(os.path.join(folder, "services", "store.log")).read().splitlines()
        except FileNotFoundError:
            pass
        self.charged = {}
        # How many times each transaction was charged.
        self.charges = collections.Counter()
        self.confirmed = []
        for line in self.lines:
            words = line.split()
            if len(words) >= 3 and words[0] == "charged":
                self.charged[words[2]] = product_of(words[1])
                self.charges[words[2]] += 1
            elif len(words) >= 3 and words[0] == "confirmed":
                self.confirmed.append(words[2])
        try:
            state = json.load(open(os.path.join(folder, "services", "store.state.json")))
        except (FileNotFoundError, ValueError):
            state = {}
        self.open_orders = [(order.get("transactionId"), product_of(order.get("productId", "")), order.get("paid"))
                            for order in state.get("orders", []) if not order.get("confirmed")]


# ---------------------------------------------------------------------------------------------------------- the runs

def game_of(driver):
    try:
        children = open(f"/proc/{driver.pid}/task/{driver.pid}/children").read().split()
    except OSError:
        return None
    return int(children[0]) if children else None


def kill_game(driver):
    game = game_of(driver)
    if game:
        try:
            os.kill(game, signal.SIGKILL)
        except ProcessLookupError:
            pass


def drive(folder, script, seed, date, log, kill=None, rng=None):
    """Plays `script` on `folder`; `kill` is None, ("signal", seconds), or ("writes" or "renames", count)."""
    path = log[: -len(".log")] + ".drive"
    with open(path, "w") as out:
        out.write(script)
    arguments = [DRIVE, "--data-dir", folder, "--seed", str(seed), "--date", date.strftime("%Y-%m-%dT%H:%M:%SZ"),
                 path]
    with open(log, "w") as output:
        driver = subprocess.Popen(arguments, stdout=output, stderr=subprocess.STDOUT)
        if kill and kill[0] == "signal":
            time.sleep(kill[1])
            kill_game(driver)
        elif kill and kill[0] in ("writes", "renames"):
            # Waits for the game's count'th burst of writes, and kills it among them: at once, or once it has begun
            # to rename several files into place.
            deadline = time.monotonic() + 30
            seen, most = 0, 0
            while driver.poll() is None and time.monotonic() < deadline:
                try:
                    writing = sum(name.endswith(".tmp") for name in os.listdir(folder))
                except OSError:
                    writing = 0
                if writing and not most:
                    seen += 1
                if seen >= kill[1] and (kill[0] == "writes" and writing or most >= 2 and writing < most):
                    time.sleep(rng.random() * 0.0005)
                    kill_game(driver)
                    break
                most = max(most, writing) if writing else 0
        try:
            return driver.wait(timeout=600)
        except subprocess.TimeoutExpired:
            driver.kill()
            return driver.wait()


class Tally:
    """Figures that several lanes add to at once. The first ones count what was done; the rest are problems."""

    def __init__(self, figures, counts):
        self.names = figures
        self.counts = counts
        self.figures = dict.fromkeys(figures, 0)
        self.lock = threading.Lock()

    def add(self, **figures):
        with self.lock:
            for name, value in figures.items():
                self.figures[name.replace("_", "-")] += value

    def problems(self):
        return sum(self.figures[name] for name in self.names[self.counts:])

    def line(self):
        return ", ".join(f"{self.figures[name]} {name}" for name in self.names)


class Lane:
    """One data folder and the rounds played on it."""

    check_script = "launch --skip-tutorials\nwait 12\nhome\nwait 2\nhome\nwait 1\n"
    # Shop levels that a round may buy after its moment, which a franchise's check allows for.
    levels_after = 0
    # Whether each round starts from the folder that the setup left, rather than from the last round's.
    fresh = False

    def __init__(self, name, work, seed, tally, keep):
        self.name, self.seed, self.tally, self.keep = name, seed, tally, keep
        self.base = os.path.join(work, name)
        self.folder = os.path.join(self.base, "data")
        os.makedirs(self.folder)
        self.date = START
        self.counted = set()
        self.reported = set()
        self.recent_rewards = set()
        self.kind = None
        self.outcomes = collections.Counter()

    def log(self, what):
        return os.path.join(self.base, what + ".log")

    def play(self, script, kill=None, rng=None, hours=0.0, log="round"):
        self.date += datetime.timedelta(hours=hours, minutes=1)
        self.seed += 1
        return drive(self.folder, script, self.seed, self.date, self.log(log), kill, rng)

    def play_through(self, script, hours=0.0, log="setup"):
        """A run that is not killed and must succeed."""
        if self.play(script, hours=hours, log=log) != 0:
            raise RuntimeError(f"the {log} run failed: {open(self.log(log)).read()[-3000:]}")

    def setup(self):
        pass

    def prepare(self):
        pass

    def copy_from(self, other):
        """Takes the folder, the clock and the seed that another lane's setup left."""
        shutil.rmtree(self.folder)
        shutil.copytree(other.folder, self.folder, symlinks=True)
        self.date, self.seed, self.recent_rewards = other.date, other.seed, set(other.recent_rewards)

    def keep_folder(self, label):
        kept = os.path.join(self.keep, f"mirefold-{label}-{self.name}-{self.seed}")
        shutil.rmtree(kept, ignore_errors=True)
        shutil.copytree(self.base, kept, symlinks=True)
        return kept

    def check_store(self, before, after):
        problems = []
        new_charges = {tx: p for tx, p in after.charged.items() if tx not in before.charged}
        new_confirms = after.confirmed[len(before.confirmed):]
        self.tally.add(charged=len(new_charges), confirmed=len(new_confirms))
        twice = {tx for tx in after.confirmed if after.confirmed.count(tx) > 1} - self.reported
        if twice:
            self.reported |= twice
            self.tally.add(twice=len(twice))
            problems.append(f"confirmed twice: {' '.join(sorted(twice))}")
        charged_twice = {tx for tx, count in after.charges.items() if count > 1} - self.reported
        if charged_twice:
            self.reported |= charged_twice
            self.tally.add(twice=len(charged_twice))
            problems.append(f"charged twice: {' '.join(sorted(charged_twice))}")
        unpaid = [tx for tx in new_confirms if tx not in after.charged]
        if unpaid:
            self.tally.add(uncharged=len(unpaid))
            problems.append(f"confirmed but never charged: {' '.join(unpaid)}")
        still = [f"{tx} ({product}{'' if paid else ', unpaid'})" for tx, product, paid in after.open_orders
                 if tx not in self.reported]
        if still:
            self.reported |= {tx for tx, _, _ in after.open_orders}
            self.tally.add(unconfirmed=len(still))
            problems.append(f"open after the start settled: {' '.join(still)}")
        return problems

    def settled_charges(self, after):
        """The charged orders whose rewards are due in the saves by now and were not counted before."""
        still = {tx for tx, _, _ in after.open_orders}
        due = [(tx, product) for tx, product in after.charged.items() if tx not in self.counted and tx not in still]
        self.counted |= {tx for tx, _ in due}
        return due

    def account(self, what, change, expected, due, rewards):
        """Sorts a difference between what arrived and what was paid for into lost or doubled; what is neither is
        returned in the second list, as half-applied."""
        difference = change - expected
        if abs(difference) < 0.01:
            return [], []
        amounts = sorted({rewards(product) for _, product in due} | self.recent_rewards, reverse=True)
        for amount in amounts:
            units = difference / amount if amount else 0
            if amount and abs(units - round(units)) < 1e-6 and round(units) != 0:
                kind = "doubled" if units > 0 else "lost"
                self.tally.add(**{kind: abs(round(units))})
                return [f"{what}: {change:g} arrived where {expected:g} was paid for ({kind} {abs(round(units))})"], []
        return [], [f"{what}: {change:g} arrived where {expected:g} was paid for"]

    def check(self, before, after, store_before, store_after):
        return []

    def count_half(self, problems, half, counted):
        """Counts a round with something `half` applied once."""
        if half:
            self.tally.add(half_applied=1)


class ShopLane(Lane):
    span = 14
    seconds = 1.5
    kinds = ("gems", "gems later", "deal", "piggy bank", "chest")

    def setup(self):
        self.play_through("launch --skip-tutorials\nrestart --grant SoftCurrency=1e9\n"
                  "until Bakery/ClosedGeneratorPanel/Canvas/Purchase\ntap Bakery/ClosedGeneratorPanel/Canvas/Purchase\n"
                  "wait 1\n")
        self.recent_rewards = set()

    def prepare(self):
        # Half a day brings the next deal; shops bought fill the piggy bank.
        self.play_through("launch --skip-tutorials --grant SoftCurrency=1e9\nhome\nplay 20\nwait 2\nhome\n",
                          hours=13, log="prepare")

    def random_purchase(self, index, rng):
        kind = self.kinds[index % len(self.kinds)]
        if kind in ("gems", "gems later"):
            return self.purchase(kind, pack=rng.randint(1, 2))
        if kind in ("deal", "piggy bank"):
            return self.purchase(kind, answer="Buy" if rng.random() < 0.7 else "Pay later")
        return self.purchase(kind)

    def purchase(self, kind, pack=1, answer="Buy"):
        self.kind = kind
        opening = "launch --skip-tutorials\nhome\n"
        if kind in ("gems", "gems later"):
            answer = "Buy" if kind == "gems" else "Pay later"
            return (f"{opening}tap Shop/Plus\nuntil CurrencyPackPanel[{pack}]/Buy\ntap CurrencyPackPanel[{pack}]/Buy\n"
                    f'until "{answer}"', f'tap "{answer}"')
        if kind == "deal":
            return f'{opening}tap Bar/Store\nuntil Card/Buy\ntap Card/Buy\nuntil "{answer}"', f'tap "{answer}"'
        if kind == "piggy bank":
            return (f"{opening}tap Bar/Store\nuntil Shelves/List\ndrag 540,1600 540,400 1\nwait 1\n"
                    f'drag 540,1600 540,400 1\nuntil Front/Buy\ntap Front/Buy\nuntil "{answer}"', f'tap "{answer}"')
        return (f"{opening}tap Shop/Plus\nuntil CurrencyPackPanel[1]/Buy\ndrag 540,1000 540,1700 1\nuntil Grid/Wood\ntap Grid/Wood\n"
                "until Panel/Confirm", "tap Panel/Confirm")

    def check(self, before, after, store_before, store_after):
        due = self.settled_charges(store_after)

        def reward(product):
            return before.piggy_payout() if product == PIGGY else GEMS.get(product, 0)

        self.recent_rewards = {reward(product) for product in store_after.charged.values()} - {0}
        if before.piggy_value > 0:
            self.recent_rewards.add(before.piggy_payout())
        # The chest's cards say whether it was bought; its gems and its count must agree with them.
        bought_chest = self.kind == "chest" and after.cards > before.cards
        expected = sum(reward(product) for _, product in due) - WOOD_CHEST_GEMS * bought_chest
        problems, half = self.account("gems", after.gems - before.gems, expected, due, reward)
        cracked = any(product == PIGGY for _, product in due)
        if cracked and after.piggy_level != before.piggy_level + 1:
            half.append(f"the piggy bank was paid for and went from level {before.piggy_level} to "
                        f"{after.piggy_level}")
        counted = (after.cards > before.cards) == (after.chests > before.chests)
        if not counted:
            half.append(f"{after.cards - before.cards} cards arrived with {after.chests - before.chests} chests "
                        "counted as opened")
        self.count_half(problems, half, counted)
        return problems + half


class FestivalLane(Lane):
    span = 14
    seconds = 2.5
    # Without a network, no advert comes between the invitation and the festival.
    festival = ('home\ntap Festival/Link\nuntil "Join in!"\nservice network offline\ntap "Join in!"\n'
                "service network ok\nwait 3\nhome\n")
    check_script = "launch --skip-tutorials\nwait 12\nhome\n" + festival + "wait 12\nhome\nwait 1\n"

    def setup(self):
        self.play_through(f"launch --skip-tutorials\nrestart --grant SoftCurrency=1e18\ninclude {OPENINGS}/franchise.drive\n"
                  "wait 2\ntap \"Let's go!\"\nuntil \"Open it\"\ntap \"Open it\"\nuntil OpenCardsPacksScreen\nback\n"
                  f"wait 2\n{self.festival}")
        self.recent_rewards = set(MOONSTONES.values())

    def random_purchase(self, index, rng):
        return self.purchase(pack=rng.randint(1, 2), answer="Buy" if index % 2 == 0 else "Pay later")

    def purchase(self, kind=None, pack=1, answer="Buy"):
        return (f"launch --skip-tutorials\n{self.festival}tap Shop/Plus\n"
                f'until CurrencyPackPanel[{pack}]/Buy\ntap CurrencyPackPanel[{pack}]/Buy\nuntil "{answer}"',
                f'tap "{answer}"')

    def check(self, before, after, store_before, store_after):
        due = self.settled_charges(store_after)
        expected = sum(MOONSTONES.get(product, 0) for _, product in due)
        problems, half = self.account("moonstones", after.moonstones - before.moonstones, expected, due,
                                      lambda product: MOONSTONES.get(product, 0))
        self.count_half(problems, half, True)
        return problems + half


class PrestigeLane(Lane):
    """A market ready for a franchise. Each round starts from the folder its setup left."""

    fresh = True
    span = 6
    seconds = 1.5
    check_script = "launch --skip-tutorials\nwait 5\nwait 1\n"

    def setup(self):
        self.play_through("launch --skip-tutorials\nrestart --grant SoftCurrency=1e18\n"
                  "until Bakery/ClosedGeneratorPanel/Canvas/Purchase\ntap Bakery/ClosedGeneratorPanel/Canvas/Purchase\n"
                  "wait 1\ntap LevelsUpgrade\ntap LevelsUpgrade\ntap LevelsUpgrade\ntap LevelsUpgrade\n"
                  'tap "Upgrade"\nwait 2\n')

    def random_purchase(self, index, rng):
        return self.purchase()

    def purchase(self, kind=None):
        return ('launch --skip-tutorials\nuntil Bar/Prestige\ntap Bar/Prestige\nuntil "Franchise!"',
                'tap "Franchise!"', ['until "Open it"', 'tap "Open it"', 'until "Grand opening!" 20',
                                     "until \"Let's go!\"", "tap \"Let's go!\""])

    def check(self, before, after, store_before, store_after):
        self.outcomes["franchised" if after.franchises != before.franchises else "not franchised"] += 1
        if after.franchises == before.franchises:
            if abs(after.clients - before.clients) > 1e-6 * max(1, before.clients) or after.shop_levels == 0:
                self.tally.add(half_applied=1)
                return [f"no franchise counted, but the clients went from {before.clients:g} to {after.clients:g} "
                        f"and the shops' levels from {before.shop_levels} to {after.shop_levels}"]
            return []
        gained = after.last_franchise_clients
        if (after.franchises != before.franchises + 1 or after.shop_levels > self.levels_after
                or abs(after.clients - before.clients - gained) > 1e-6 * max(1, after.clients)):
            self.tally.add(half_applied=1)
            return [f"franchises went from {before.franchises} to {after.franchises}, the shops' levels from "
                    f"{before.shop_levels} to {after.shop_levels}, the clients from {before.clients:g} to "
                    f"{after.clients:g} ({gained:g} gained)"]
        return []


class CloudLane(Lane):
    """A market with a chest open, so that every file a round changes is in the cloud save. Each round starts from the
    folder its setup left."""

    fresh = True
    chest = ("home\ntap Shop/Plus\nuntil CurrencyPackPanel[1]/Buy\ndrag 540,1000 540,1700 1\nuntil Grid/Wood\n"
             "tap Grid/Wood\nuntil Panel/Confirm\ntap Panel/Confirm\nuntil OpenCardsPacksScreen/Hint\nback\nwait 2\n")
    span = 3
    seconds = 2.5
    check_script = "launch --skip-tutorials\nwait 3\nhome\nwait 1\n"

    def setup(self):
        self.play_through("launch --skip-tutorials\nrestart --grant SoftCurrency=1e9 --grant HardCurrency=1000\n"
                          "until Bakery/ClosedGeneratorPanel/Canvas/Purchase\n"
                          f"tap Bakery/ClosedGeneratorPanel/Canvas/Purchase\nwait 1\n{self.chest}wait 2\n")

    def random_purchase(self, index, rng):
        return self.purchase()

    def purchase(self, kind=None):
        cloud = f"include {OPENINGS}/cloud.drive\n"
        return (f"launch --skip-tutorials\nhome\n{cloud}until Panel/Save\ntap \"Save\"\n"
                "until ConfirmSave/Panel/Confirm\ntap ConfirmSave/Panel/Confirm\nuntil \"Your saved game\"\nwait 1\n"
                f"{self.chest}home\nlevel\n"
                f"wait 2\nhome\n{cloud}until \"Your saved game\"\nwait 1\ntap \"Load\"\nuntil ConfirmLoad/Panel/Confirm",
                "tap ConfirmLoad/Panel/Confirm")

    def check(self, before, after, store_before, store_after):
        self.outcomes["as saved to the cloud" if after.cards == before.cards else "with the chest bought after"] += 1
        # Every file is either the cloud's or the one after its chest: the gems paid, its cards and its count.
        bought = after.cards > before.cards
        half = []
        if abs(before.gems - after.gems - WOOD_CHEST_GEMS * bought) > 0.01:
            half.append(f"{before.gems - after.gems:g} gems spent, and {after.cards - before.cards} cards more")
        counted = bought == (after.wood_chests > before.wood_chests)
        if not counted:
            half.append(f"{after.cards - before.cards} cards more, and {after.wood_chests - before.wood_chests} "
                        "chests more counted as opened")
        self.count_half([], half, counted)
        return half


LANES = {"shop": ShopLane, "festival": FestivalLane, "prestige": PrestigeLane, "cloud": CloudLane}
