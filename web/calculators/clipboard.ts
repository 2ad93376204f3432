// Plain-text clipboard write for the copy buttons. Resolves true only when the text
// reached the clipboard, so a refused write never shows a copied mark.

function copyThroughSelection(text: string): boolean {
  const area = document.createElement('textarea');
  area.value = text;
  area.setAttribute('readonly', '');
  area.style.position = 'fixed';
  area.style.opacity = '0';
  document.body.appendChild(area);
  try {
    area.select();
    return document.execCommand('copy');
  } catch {
    return false;
  } finally {
    area.remove();
  }
}

export async function writeClipboardText(text: string): Promise<boolean> {
  const clipboard = typeof navigator === 'undefined' ? undefined : navigator.clipboard;
  // Pages outside a secure context have no async clipboard; the selection copy still works there.
  if (!clipboard || typeof clipboard.writeText !== 'function') return copyThroughSelection(text);
  try {
    await clipboard.writeText(text);
    return true;
  } catch (error) {
    console.warn('No se pudo copiar al portapapeles:', error);
    return false;
  }
}
