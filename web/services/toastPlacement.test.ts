import { toastBottomOffset, type Box } from './toastPlacement';

// A 1024 x 600 window; the toast column spans x 600..1000.
const H = 600;
const column = (height: number) => ({ left: 600, right: 1000, height });
const box = (top: number, bottom: number, left = 176, right = 848): Box => ({ top, bottom, left, right });

describe('toast column placement', () => {
  it.each<[string, Box[], number, number]>([
    ['no dialog: 1.5 rem from the bottom', [], 60, 24],
    ['a wide dialog footer at the bottom: lifted above it', [box(520, 584)], 60, 92],
    ['a footer beside the column: left where it is', [box(520, 584, 100, 500)], 60, 24],
    ['a small dialog in the middle with room below it: left at the bottom', [box(400, 450)], 60, 24],
    ['two footers stacked: above the higher one when the gap is too small', [box(520, 584), box(470, 515)], 60, 142],
    ['a column too tall for the room above the footer: kept in the window', [box(520, 584)], 560, 40],
    ['a footer of a closed dialog (no size): ignored', [box(0, 0, 0, 0)], 60, 24],
  ])('%s', (_, obstacles, height, bottom) => {
    expect(toastBottomOffset(obstacles, column(height), H)).toBe(bottom);
  });
});
