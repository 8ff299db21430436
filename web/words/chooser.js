// The chooser of the page's language, which lists each language by its own
// name. A choice is kept on the device, and the page opens again in it, the
// latest run's lines typed again as Copy link's link types them.
//
// Rule: made once the page's words have loaded, first in the footer, under
// everything else, so that nothing moves as it comes.
import {LANGUAGES} from '../messages/languages.js';
import {say} from './words.js';
import {remember} from '../panel/remembered.js';
import {linkFor, pageAddress} from '../panel/share.js';

// `lines()` gives the latest run's lines, `chosen()` its answer chosen (see
// linkFor()).
export function wireChooser(document, lines, chosen) {
  const select = Object.assign(document.createElement('select'), {id: 'language'});
  const label = document.createElement('label');
  label.append(say('language-chooser'), select);
  const line = Object.assign(document.createElement('p'), {className: 'language'});
  line.append(label);
  document.querySelector('footer').prepend(line);
  const {lang} = document.documentElement;
  const listed = LANGUAGES.some(({tag}) => tag === lang)
    ? LANGUAGES
    : [...LANGUAGES, {tag: lang, name: lang, dir: document.documentElement.dir}];
  select.replaceChildren(
    ...listed.map(({tag, name, dir}) =>
      Object.assign(document.createElement('option'), {value: tag, lang: tag, dir, textContent: name}),
    ),
  );
  select.value = lang;
  select.addEventListener('change', () => {
    remember('language', select.value);
    const address = pageAddress(document, select.value);
    const {hash} = document.location;
    const typed = lines();
    if (/^#(?:practice|result)=/.test(hash)) document.location.assign(address + hash);
    else document.location.assign(typed.length > 0 ? linkFor(address, typed, chosen()).url : address);
  });
}
