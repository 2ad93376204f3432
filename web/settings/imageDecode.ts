/** Whether the page can draw a data URL as an image: a file's name and type say nothing of its bytes. */
export function decodesAsImage(dataUrl: string): Promise<boolean> {
  return new Promise((resolve) => {
    const image = new Image();
    image.onload = () => resolve(true);
    image.onerror = () => resolve(false);
    image.src = dataUrl;
  });
}
