// Practice in the panel, as the learner sees it: the level to choose, the
// pair to work out (never its answer), Try it's area, the question of a pair
// with a zero, Next pair, the tally with its Reset, and a teacher's link of
// pairs. modes/practice.js gives these their work.
//
// Rule: the view is built once, hidden, at the top of the panel, from text and
// never from markup. It shows what it is told and decides nothing.
import {element, typedField} from '../panel/elements.js';
import {LEVELS} from '../working/practice_pairs.js';
import {say, sayAttribute} from '../words/words.js';

const button = (document, text, type = 'button') =>
  Object.assign(document.createElement('button'), {type, textContent: text});

// A field named `label`, with a phone's number pad where `numeric`.
const field = (document, label, numeric) => {
  const input = typedField(document, numeric ? 'numeric' : 'text');
  input.setAttribute('aria-label', label);
  return input;
};

// The view's elements, built into `panel`, the steps panel, after its heading.
export function practiceView(document, panel) {
  const part = (name, className, ...parts) => element(document, name, className, ...parts);
  const levels = part('fieldset', 'practice-levels', part('legend', '', say('practice-levels')));
  const radios = LEVELS.map((level) => {
    const radio = Object.assign(document.createElement('input'), {
      type: 'radio',
      name: 'practice-level',
      value: level.name,
    });
    const named = say('practice-level', {
      name: say('practice-level-name', {level: level.said}),
      least: String(level.least),
      most: String(level.most),
      with: level.zero > 0 ? 'zeros' : level.negative > 0 ? 'signs' : 'none',
    });
    levels.append(part('label', '', radio, ` ${named}`));
    return radio;
  });
  // Where the pair comes from and the pair itself, heard once it changes.
  const source = part('p', 'practice-source');
  const pair = part('p', 'practice-pair');
  const told = part('div', 'practice-told', source, pair);
  told.setAttribute('aria-live', 'polite');

  // A pair with a zero: one question, as Try it asks.
  const zeroAsk = part('p', 'try-ask');
  const zeroField = field(document, say('practice-zero-field'), true);
  zeroField.enterKeyHint = 'done';
  const zeroShow = button(document, say('practice-zero-show'));
  const zeroForm = part(
    'form',
    'try-form',
    part('div', 'try-fields', zeroField),
    part('div', 'try-buttons', button(document, say('try-check'), 'submit'), zeroShow),
  );
  const zeroSaid = part('div', 'try-said');
  zeroSaid.setAttribute('aria-live', 'polite');
  const zero = part('div', 'practice-zero', zeroAsk, zeroForm, zeroSaid);

  const area = part('section', 'try');
  // gcd's own answer to a pair with a zero, once it has printed it; Try
  // it's end shows it for the others.
  const end = part('p', 'practice-end');
  const next = button(document, say('practice-next'));
  const leave = button(document, say('practice-leave'));
  const tallied = part('span', '');
  const reset = button(document, say('practice-reset'));
  reset.setAttribute('aria-label', sayAttribute('practice-reset', 'aria-label'));
  const tally = part('p', 'practice-tally', tallied, ' ', reset);

  const pairs = Object.assign(document.createElement('textarea'), {id: 'practice-pairs', rows: 2, spellcheck: false});
  pairs.setAttribute('autocomplete', 'off');
  const copy = button(document, say('practice-copy'));
  const showCode = button(document, say('practice-show-code'));
  const status = part('p', 'practice-link');
  status.setAttribute('role', 'status');
  const teacher = part(
    'details',
    'practice-teacher',
    part('summary', '', say('practice-teacher')),
    part('label', '', say('practice-pairs'), part('br', ''), pairs),
    part('div', 'try-buttons', copy, showCode),
    status,
  );

  const section = part(
    'section',
    'practice',
    part('h3', '', say('practice-heading')),
    levels,
    told,
    zero,
    area,
    end,
    part('div', 'try-buttons', next, leave),
    tally,
    teacher,
  );
  section.setAttribute('aria-label', say('practice-heading'));
  section.hidden = true;
  zero.hidden = true;
  panel.querySelector('h2').after(section);
  return {
    section,
    levels,
    radios,
    source,
    pair,
    zero,
    zeroAsk,
    zeroForm,
    zeroField,
    zeroShow,
    zeroSaid,
    area,
    end,
    next,
    leave,
    tallied,
    reset,
    teacher,
    pairs,
    copy,
    showCode,
    status,
  };
}
