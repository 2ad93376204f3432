// Stands in for the PDF writer's optional HTML and SVG renderers, which no document uses,
// so they are not shipped. Reaching one is a programming error.
function unavailable(): never {
  throw new Error('This renderer is not included in the build');
}

export default unavailable;
export const Canvg = { fromString: unavailable };
