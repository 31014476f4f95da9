// Plays the first-launch tutorial as a player would: reads which card the
// tutorial shows, and taps or drags what the card asks for. While a step
// waits for time to pass (coins to come in, morale to fall), the player
// keeps handing task cards to idle employees.
const kDesks = 9;
// The longest a step may wait for the game: the pay-all card comes 33 game
// seconds after the purchase, and a slow machine draws a few frames a second
// (a frame counts at most a quarter of a game second).
const kLongWait = 180000;

export class TutorialPlayer {
  #game;
  #keepWorking = true;
  log = [];

  constructor(game) {
    this.#game = game;
  }

  // The steps in the order a player meets them; each name is what a failure
  // reports.
  steps() {
    const game = this.#game;
    const work = { meanwhile: (shown) => this.#handOutTask(shown) };
    return [
      ['welcome', async () => {
        await game.waitShown('TutorialWelcomePanel');
        await game.tap('WelcomeLetsGoButton');
        await game.waitHidden('TutorialWelcomePanel');
      }],
      ['get a task', async () => {
        await game.waitShown('TutorialTaskPanel');
        await game.waitShown('TaskCard0');
        // The panel goes as soon as the employee starts on the task. A card
        // that slipped out of the finger comes back to the board: a player
        // would simply drag it again.
        for (let attempt = 1; ; ++attempt) {
          await game.drag('TaskCard0', 'Desk0');
          try {
            await game.waitHidden('TutorialTaskPanel', { timeout: 15000 });
            break;
          } catch (error) {
            if (attempt === 3) throw error;
            this.log.push(`get a task: drag ${attempt} did not start the task; again`);
          }
        }
      }],
      ['hire an employee', async () => {
        await game.waitShown('TutorialHirePanel');
        await game.tap('Desk1');
        await game.waitUntil('the hire card to give way to the work card',
          (shown) => !shown.has('TutorialHirePanel') && shown.has('TutorialWorkPanel'));
        await game.waitShown('Desk1Workstation');
      }],
      ['work for the upgrade', async () => {
        await game.waitShown('TutorialUpgradePanel', { timeout: kLongWait, ...work });
      }],
      ['upgrade the office', async () => {
        const before = await game.liveSave();
        await game.tap('BuyItem0');
        await game.waitHidden('TutorialUpgradePanel');
        const after = await game.liveSave();
        if (after._officeUpgradeBought?.[0] !== true) throw new Error('the first furniture was not bought');
        this.log.push(`upgrade: coins ${before._coin} -> ${after._coin}`);
      }],
      ['pay everybody', async () => {
        // The card comes half a minute after the purchase.
        await game.waitShown('TutorialPayAllPanel', { timeout: kLongWait, ...work });
        // With too few coins the tap is refused and the card stays: earn more and tap again.
        await game.waitUntil('pay-all to be accepted', (shown) => !shown.has('TutorialPayAllPanel'), {
          timeout: kLongWait,
          meanwhile: async (shown) => {
            if (shown.has('PayAllButton')) await game.tap('PayAllButton');
            await this.#handOutTask(await game.shown());
          },
        });
      }],
      ['work faster', async () => {
        // A task started after pay-all brings the card.
        await game.waitShown('TutorialWorkFasterPanel', { timeout: kLongWait, ...work });
        this.#keepWorking = false;
        await game.tap('TapToWorkButton');
        await game.waitHidden('TutorialWorkFasterPanel');
      }],
      ['open an employee', async () => {
        await game.waitShown('TutorialInfoPanel');
        await game.tap('Desk1');
        await game.waitUntil('the information panel and the closing card',
          (shown) => shown.has('InfoPanel') && shown.has('TutorialUpgradeEmployeePanel') &&
            !shown.has('TutorialInfoPanel'));
      }],
      ['close the information panel', async () => {
        await game.tap('InfoCloseButton');
        await game.waitUntil('the panel and the closing card to go',
          (shown) => !shown.has('InfoPanel') && !shown.has('TutorialUpgradeEmployeePanel'));
      }],
    ];
  }

  // Drags the first card onto the first hired, idle employee, if there are both.
  async #handOutTask(shown) {
    if (!this.#keepWorking || !shown.has('TaskCard0')) return;
    for (let desk = 0; desk < kDesks; ++desk) {
      const name = `Desk${desk}`;
      if (shown.has(`${name}Workstation`) && !shown.has(`${name}Ring`)) {
        await this.#game.drag('TaskCard0', name);
        return;
      }
    }
  }
}
