// The browser's stand-in for the folder dialog: a directory pick gives only relative file
// paths, so the stored path is the picked folder's name.

/** "/" and the first segment of the first file's relative path (its name when it has none); null for no files. */
export function folderFromPickedFiles(files: ArrayLike<{ name: string; webkitRelativePath?: string }>): string | null {
  if (files.length === 0) return null;
  const first = files[0];
  const relative = first.webkitRelativePath ?? '';
  const segment = relative ? relative.split('/')[0] : first.name;
  return `/${segment}`;
}

export function pickFolderInBrowser(): Promise<string | null> {
  return new Promise((resolve) => {
    const input = document.createElement('input');
    input.type = 'file';
    input.setAttribute('webkitdirectory', '');
    input.style.display = 'none';
    input.addEventListener('change', () => {
      resolve(input.files ? folderFromPickedFiles(input.files) : null);
      input.remove();
    });
    input.addEventListener('cancel', () => {
      resolve(null);
      input.remove();
    });
    document.body.appendChild(input);
    input.click();
  });
}
