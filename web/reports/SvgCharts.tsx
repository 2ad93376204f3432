// The two charts of the reports page, drawn as SVG: a grouped bar chart and a pie, each
// with a legend and a tooltip. Loaded with the page's charts only when they are shown.

import { useEffect, useRef, useState, type ReactNode } from 'react';
import { barSlots, niceTicks, pieSlices, polar, slicePath } from './chartGeometry';

export const CHART_STYLE = {
  grid: '#334155',
  gridDash: '3 3',
  axis: '#94A3B8',
  axisFontSize: 10,
  tooltip: {
    backgroundColor: '#1E293B',
    border: '1px solid #334155',
    borderRadius: '8px',
    color: '#F1F5F9',
  },
} as const;

// Size of the chart's box, followed as the window changes.
function useSize<T extends HTMLElement>(fallbackWidth: number, fallbackHeight: number) {
  const ref = useRef<T>(null);
  const [width, setWidth] = useState(fallbackWidth);
  const [height, setHeight] = useState(fallbackHeight);
  useEffect(() => {
    const element = ref.current;
    if (!element) return;
    const measure = () => {
      if (element.clientWidth > 0) setWidth(element.clientWidth);
      if (element.clientHeight > 0) setHeight(element.clientHeight);
    };
    measure();
    if (typeof ResizeObserver === 'undefined') return;
    const observer = new ResizeObserver(measure);
    observer.observe(element);
    return () => observer.disconnect();
  }, []);
  return { ref, width, height };
}

function Tooltip({ x, y, children }: { x: number; y: number; children: ReactNode }) {
  return (
    <div
      role="tooltip"
      data-testid="chart-tooltip"
      className="pointer-events-none absolute z-10 px-3 py-2 text-xs whitespace-nowrap shadow-lg"
      style={{ left: x, top: y, transform: 'translate(-50%, -110%)', ...CHART_STYLE.tooltip }}
    >
      {children}
    </div>
  );
}

export interface LegendItem {
  name: string;
  color: string;
}

export function Legend({ items }: { items: readonly LegendItem[] }) {
  return (
    <ul className="flex flex-wrap justify-center gap-x-4 gap-y-1 text-xs" data-testid="chart-legend">
      {items.map((item, index) => (
        <li key={`${item.name}-${index}`} className="flex min-w-0 items-center gap-1.5 text-slate-300">
          <span className="h-2.5 w-2.5 shrink-0 rounded-sm" style={{ backgroundColor: item.color }} />
          <span className="truncate">{item.name}</span>
        </li>
      ))}
    </ul>
  );
}

export interface BarSeries<K extends string> {
  key: K;
  name: string;
  color: string;
}

export interface BarChartProps<K extends string> {
  data: readonly ({ label: string } & Record<K, number>)[];
  series: readonly BarSeries<K>[];
}

const MARGIN = { top: 10, right: 10, bottom: 24, left: 36 };
const LEGEND_SPACE = 28;

export function BarChart<K extends string>({ data, series }: BarChartProps<K>) {
  const size = useSize<HTMLDivElement>(480, 256);
  const { ref, width } = size;
  const [hover, setHover] = useState<number | null>(null);
  const height = Math.max(0, size.height - LEGEND_SPACE);
  const plotW = Math.max(0, width - MARGIN.left - MARGIN.right);
  const plotH = Math.max(0, height - MARGIN.top - MARGIN.bottom);
  const max = Math.max(0, ...data.flatMap((row) => series.map((s) => row[s.key])));
  const ticks = niceTicks(max);
  const top = ticks[ticks.length - 1];
  const y = (v: number) => MARGIN.top + plotH - (top > 0 ? (Math.max(0, v) / top) * plotH : 0);
  const slots = barSlots(data.length, plotW);
  // Month names need about 56 px; narrower slots label every second or third bar only.
  const labelEvery = slots.length > 0 ? Math.max(1, Math.ceil(56 / slots[0].width)) : 1;

  return (
    <div ref={ref} className="relative flex h-full w-full flex-col" data-testid="bar-chart">
      <svg width={width} height={height} role="img" className="block shrink-0">
        {ticks.map((tick) => (
          <g key={tick}>
            <line
              x1={MARGIN.left}
              x2={MARGIN.left + plotW}
              y1={y(tick)}
              y2={y(tick)}
              stroke={CHART_STYLE.grid}
              strokeDasharray={CHART_STYLE.gridDash}
            />
            <text
              x={MARGIN.left - 6}
              y={y(tick)}
              textAnchor="end"
              dominantBaseline="middle"
              fill={CHART_STYLE.axis}
              fontSize={CHART_STYLE.axisFontSize}
            >
              {tick}
            </text>
          </g>
        ))}
        <line
          x1={MARGIN.left}
          x2={MARGIN.left + plotW}
          y1={MARGIN.top + plotH}
          y2={MARGIN.top + plotH}
          stroke={CHART_STYLE.axis}
        />
        <line x1={MARGIN.left} x2={MARGIN.left} y1={MARGIN.top} y2={MARGIN.top + plotH} stroke={CHART_STYLE.axis} />
        {data.map((row, index) => {
          const slot = slots[index];
          const inner = slot.width * 0.7;
          const barW = series.length > 0 ? inner / series.length : 0;
          const left = MARGIN.left + slot.x + (slot.width - inner) / 2;
          return (
            <g
              key={`${row.label}-${index}`}
              data-testid="bar-group"
              onMouseEnter={() => setHover(index)}
              onMouseLeave={() => setHover(null)}
            >
              <rect
                x={MARGIN.left + slot.x}
                y={MARGIN.top}
                width={slot.width}
                height={plotH}
                fill={hover === index ? '#33415555' : 'transparent'}
              />
              {series.map((s, si) => (
                <rect
                  key={s.key}
                  data-series={s.key}
                  x={left + si * barW}
                  y={y(row[s.key])}
                  width={Math.max(0, barW - 2)}
                  height={Math.max(0, MARGIN.top + plotH - y(row[s.key]))}
                  fill={s.color}
                  rx={2}
                />
              ))}
              <text
                visibility={index % labelEvery === 0 ? 'visible' : 'hidden'}
                x={MARGIN.left + slot.x + slot.width / 2}
                y={MARGIN.top + plotH + 14}
                textAnchor="middle"
                fill={CHART_STYLE.axis}
                fontSize={CHART_STYLE.axisFontSize}
              >
                {row.label}
              </text>
            </g>
          );
        })}
      </svg>
      <Legend items={series.map((s) => ({ name: s.name, color: s.color }))} />
      {hover !== null && data[hover] && (
        <Tooltip x={MARGIN.left + slots[hover].x + slots[hover].width / 2} y={MARGIN.top + plotH / 3}>
          <p className="mb-1 font-medium">{data[hover].label}</p>
          {series.map((s) => (
            <p key={s.key} style={{ color: s.color }}>
              {s.name}: {data[hover][s.key]}
            </p>
          ))}
        </Tooltip>
      )}
    </div>
  );
}

// A label is kept inside the box on narrow cards, even if it then overlaps its slice a little.
function labelX(x: number, toTheRight: boolean, label: string, width: number): number {
  const estimate = label.length * 6;
  return toTheRight ? Math.max(0, Math.min(x, width - estimate)) : Math.min(width, Math.max(x, estimate));
}

export interface PieChartProps {
  data: readonly { name: string; value: number }[];
  outerRadius?: number;
}

export function PieChart({ data, outerRadius = 80 }: PieChartProps) {
  const size = useSize<HTMLDivElement>(480, 256);
  const { ref, width } = size;
  const [hover, setHover] = useState<number | null>(null);
  const height = Math.max(0, size.height - LEGEND_SPACE);
  const cx = width / 2;
  const cy = height / 2;
  const slices = pieSlices(data);

  return (
    <div ref={ref} className="relative flex h-full w-full flex-col" data-testid="pie-chart">
      <svg width={width} height={height} role="img" className="block shrink-0">
        {slices.map((slice, index) => {
          const middle = (slice.start + slice.end) / 2;
          const at = polar(cx, cy, outerRadius + 14, middle);
          const path = slicePath(cx, cy, outerRadius, slice.start, slice.end);
          return (
            <g
              key={`${slice.name}-${index}`}
              data-testid="pie-slice"
              onMouseEnter={() => setHover(index)}
              onMouseLeave={() => setHover(null)}
            >
              {path && <path d={path} fill={slice.color} stroke="#0F172A" strokeWidth={1} />}
              {path && (
                <text
                  x={labelX(at.x, Math.sin(middle) >= 0, slice.label, width)}
                  y={at.y}
                  textAnchor={Math.sin(middle) >= 0 ? 'start' : 'end'}
                  dominantBaseline="middle"
                  fill={slice.color}
                  fontSize={11}
                >
                  {slice.label}
                </text>
              )}
            </g>
          );
        })}
      </svg>
      <Legend items={slices.map((s) => ({ name: s.name, color: s.color }))} />
      {hover !== null && slices[hover] && (
        <Tooltip x={cx} y={cy - outerRadius / 2}>
          <span style={{ color: slices[hover].color }}>
            {slices[hover].name}: {slices[hover].value}
          </span>
        </Tooltip>
      )}
    </div>
  );
}
