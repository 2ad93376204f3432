import { useState } from 'react';
import { fireEvent, render, screen } from '@testing-library/react';
import { QuantityStepper } from './QuantityStepper';

function Harness({ initial = 1, onValue }: { initial?: number; onValue: (n: number) => void }) {
  const [value, setValue] = useState(initial);
  return (
    <QuantityStepper
      value={value}
      onChange={(n) => {
        setValue(n);
        onValue(n);
      }}
    />
  );
}

function setup(initial = 1) {
  const seen: number[] = [];
  render(<Harness initial={initial} onValue={(n) => seen.push(n)} />);
  const field = screen.getByRole('textbox') as HTMLInputElement;
  const value = () => seen[seen.length - 1];
  return { field, seen, value };
}

describe('QuantityStepper', () => {
  it.each([
    ['0', '1', 1],
    ['-4', '1', 1],
    ['12000', '9999', 9999],
    ['37', '37', 37],
  ])('typing %s shows %s and sets %i', (typed, shown, expected) => {
    const { field, value } = setup(5);
    fireEvent.change(field, { target: { value: typed } });
    expect(field.value).toBe(shown);
    expect(value()).toBe(expected);
  });

  it.each([
    ['', '1', 1],
    ['-', '1', 1],
    ['abc', '1', 1],
    ['2.7', '2', 2],
    ['9999.5', '9999', 9999],
  ])('leaving the field with %j shows %s and keeps %i', (typed, shown, expected) => {
    const { field, value } = setup(5);
    fireEvent.change(field, { target: { value: typed } });
    fireEvent.blur(field);
    expect(field.value).toBe(shown);
    expect(value()).toBe(expected);
  });

  it('changes nothing while the text is empty, a lone minus or not a number', () => {
    const { field, seen } = setup(5);
    for (const typed of ['', '-', 'x1']) fireEvent.change(field, { target: { value: typed } });
    expect(seen).toEqual([]);
    expect(field.value).toBe('x1');
  });

  it('steps by one and stops at the bounds', () => {
    const { field, value } = setup(1);
    const minus = screen.getByRole('button', { name: '-1' });
    const plus = screen.getByRole('button', { name: '+1' });
    expect(minus).toBeDisabled();
    fireEvent.click(plus);
    expect(value()).toBe(2);
    expect(field.value).toBe('2');
    expect(minus).toBeEnabled();
    fireEvent.change(field, { target: { value: '9999' } });
    expect(plus).toBeDisabled();
    fireEvent.click(minus);
    expect(field.value).toBe('9998');
  });

  it('shows a value set from outside', () => {
    const { rerender } = render(<QuantityStepper value={3} onChange={() => {}} />);
    rerender(<QuantityStepper value={8} onChange={() => {}} />);
    expect((screen.getByRole('textbox') as HTMLInputElement).value).toBe('8');
  });
});
