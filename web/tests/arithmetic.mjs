// The panel's arithmetic read back and worked out, so that tests check what a
// learner reads rather than the numbers behind it: integers, + and the true
// minus (U+2212), · and × for products, / for exact division, |…| for the
// magnitude, ( ) and superscript exponents.
//
// Rule: evaluate() throws on anything else, the hyphen-minus included, and on
// a division that leaves a remainder.

const SUPERSCRIPTS = '\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079';
const TOKEN = /\s*(\d+|[\u2070\u00b9\u00b2\u00b3\u2074-\u2079]+|[+\u2212\u00b7\u00d7/()|])/y;

function tokens(text) {
  const list = [];
  TOKEN.lastIndex = 0;
  while (TOKEN.lastIndex < text.length) {
    const at = TOKEN.lastIndex;
    const match = TOKEN.exec(text);
    if (match === null) throw new SyntaxError(`${JSON.stringify(text)}: unreadable at ${at}`);
    list.push(match[1]);
  }
  return list;
}

// The value of `text`, a BigInt.
export function evaluate(text) {
  const list = tokens(text);
  let at = 0;
  const expect = (token) => {
    if (list[at++] !== token) throw new SyntaxError(`${JSON.stringify(text)}: ${token} expected at token ${at - 1}`);
  };
  const primary = () => {
    const token = list[at++];
    if (/^\d+$/.test(token)) return BigInt(token);
    if (token === '(') {
      const value = expression();
      expect(')');
      return value;
    }
    if (token === '|') {
      const value = expression();
      expect('|');
      return value < 0n ? -value : value;
    }
    throw new SyntaxError(`${JSON.stringify(text)}: a number expected at token ${at - 1}`);
  };
  const power = () => {
    let value = primary();
    if (list[at] !== undefined && SUPERSCRIPTS.includes(list[at][0])) {
      value **= BigInt([...list[at++]].map((digit) => SUPERSCRIPTS.indexOf(digit)).join(''));
    }
    return value;
  };
  const term = () => {
    let value = power();
    while (['\u00b7', '\u00d7', '/'].includes(list[at])) {
      const operator = list[at++];
      const right = power();
      if (operator === '/' && value % right !== 0n) throw new RangeError(`${text}: ${value} / ${right} is not exact`);
      value = operator === '/' ? value / right : value * right;
    }
    return value;
  };
  function expression() {
    const negative = list[at] === '\u2212';
    if (negative) at++;
    let value = negative ? -term() : term();
    while (list[at] === '+' || list[at] === '\u2212') {
      value = list[at++] === '+' ? value + term() : value - term();
    }
    return value;
  }
  const value = expression();
  if (at !== list.length) throw new SyntaxError(`${JSON.stringify(text)}: more after token ${at}`);
  return value;
}

// The value of each side of `text`'s " = "; a row that starts with "= " has
// one side fewer.
export const sides = (text) => text.replace(/^= /, '').split(' = ').map(evaluate);
