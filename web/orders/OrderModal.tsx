import { memo, useCallback, useEffect, useId, useMemo, useRef, useState } from 'react';
import { AlertTriangle, Minus, Package, Plus, Trash2, Truck } from 'lucide-react';
import { useLanguage } from '../i18n/LanguageContext';
import { DialogOverlay } from '../common/DialogOverlay';
import { fieldText } from '../common/text';
import { availableUnits } from '../inventory/inventoryFilters';
import { getCategoryLabel, getSubCategoryLabel, NO_SERIAL, type InventoryItem } from '../inventory/inventoryRecords';
import type { Translate } from '../i18n/types';
import type { Client } from '../clients/clientRecords';
import { InfoTooltip } from '../common/InfoTooltip';
import { getAccessorySuggestions } from './accessorySuggestions';
import { DispatchSheet } from './DispatchSheet';
import { localDateDaysAhead, localDateTimeText, type DispatchOrder, type OrderLine } from './orderRecords';
import {
  addLine,
  CLOCK_TICK_MS,
  EMPTY_ORDER_FORM,
  groupItems,
  isSelectableItem,
  MAX_LINE_QUANTITY,
  MESSAGE_MS,
  MIN_LINE_QUANTITY,
  NO_BRAND,
  NO_GROUP,
  NO_MODEL,
  parseQuantityInput,
  removeLine,
  searchItems,
  selectableItems,
  sheetNumber,
  stepQuantity,
  submitOrder,
  SUGGESTED_RETURN_DAYS,
  type CategoryGroup,
  type OrderFormValues,
} from './orderForm';

export interface OrderModalProps {
  isOpen: boolean;
  onClose: () => void;
  inventory?: InventoryItem[];
  /** false when the order was refused: nothing was stored and the form stays as it is. */
  onConfirmDispatch: (order: DispatchOrder, itemIds: string[]) => boolean | void;
  clients?: Client[];
  onNavigateToClients?: () => void;
}

interface SheetSnapshot {
  order: DispatchOrder;
  responsible: string;
  number: string;
}

const NO_ITEMS: InventoryItem[] = [];
const NO_CLIENTS: Client[] = [];

// Examples shown in the empty fields.
const EXAMPLE_VENUE = 'Teatro Nacional';
const EXAMPLE_RESPONSIBLE = 'Carlos Méndez';
const EXAMPLE_RECEIVER = 'Ana López';
const EXAMPLE_ID_NUMBER = '2456 78901 0101';
const EXAMPLE_PHONE = '5555-1234';

const inputClass =
  'w-full rounded-lg border border-slate-600 bg-slate-800 px-3 py-2 text-sm text-white placeholder-slate-500 focus:border-indigo-500 focus:outline-none';
const labelClass = 'mb-1 block text-sm font-medium text-slate-300';

function systemTimeZone(): string {
  try {
    return Intl.DateTimeFormat().resolvedOptions().timeZone ?? '';
  } catch {
    return '';
  }
}

export function OrderModal({
  isOpen,
  onClose,
  inventory: inventoryProp,
  onConfirmDispatch,
  clients: clientsProp,
  onNavigateToClients,
}: OrderModalProps) {
  const { t } = useLanguage();
  const inventory = Array.isArray(inventoryProp) ? inventoryProp : NO_ITEMS;
  const clients = Array.isArray(clientsProp) ? clientsProp : NO_CLIENTS;
  const ids = useId();

  const [form, setForm] = useState<OrderFormValues>(EMPTY_ORDER_FORM);
  const [selectedId, setSelectedId] = useState<string | null>(null);
  const [quantity, setQuantity] = useState(MIN_LINE_QUANTITY);
  const [search, setSearch] = useState('');
  const [message, setMessage] = useState<string | null>(null);
  const [sheet, setSheet] = useState<SheetSnapshot | null>(null);
  const [clock, setClock] = useState(() => new Date());
  const [wasOpen, setWasOpen] = useState(false);

  // Opening takes the current time as dispatch time and proposes a return date; closing
  // ends the sheet. Entries of a closed form stay for the next opening.
  if (isOpen !== wasOpen) {
    setWasOpen(isOpen);
    if (isOpen) {
      const now = new Date();
      setForm((current) => ({
        ...current,
        dispatchDateTime: localDateTimeText(now),
        expectedReturnDate: current.expectedReturnDate || localDateDaysAhead(SUGGESTED_RETURN_DAYS, now),
      }));
    } else {
      setSheet(null);
    }
  }

  useEffect(() => {
    const timer = window.setInterval(() => setClock(new Date()), CLOCK_TICK_MS);
    return () => window.clearInterval(timer);
  }, []);

  // One message at a time: a new one takes over the area and the full 4 s.
  const messageTimer = useRef<number | null>(null);
  const clearMessage = useCallback(() => {
    if (messageTimer.current !== null) window.clearTimeout(messageTimer.current);
    messageTimer.current = null;
    setMessage(null);
  }, []);
  const showMessage = useCallback((text: string) => {
    if (messageTimer.current !== null) window.clearTimeout(messageTimer.current);
    setMessage(text);
    messageTimer.current = window.setTimeout(() => {
      messageTimer.current = null;
      setMessage(null);
    }, MESSAGE_MS);
  }, []);
  useEffect(
    () => () => {
      if (messageTimer.current !== null) window.clearTimeout(messageTimer.current);
    },
    [],
  );

  const selectable = useMemo(() => selectableItems(inventory), [inventory]);
  const groups = useMemo(() => groupItems(searchItems(selectable, search)), [selectable, search]);
  const suggestions = useMemo(() => getAccessorySuggestions(form.lines, inventory), [form.lines, inventory]);
  const timeZone = useMemo(systemTimeZone, []);

  const setField = <K extends keyof OrderFormValues>(key: K, value: OrderFormValues[K]) =>
    setForm((current) => ({ ...current, [key]: value }));

  const stockMessage = (available: number) =>
    `⚠️ ${t('orderModal.insufficientStock')} ${available} ${t('orderModal.unitsAvailable')}`;

  const chooseClient = (clientId: string) => {
    const client = clients.find((c) => fieldText(c, 'id') === clientId);
    setForm((current) => ({ ...current, clientId, clientName: client ? fieldText(client, 'name') : '' }));
  };

  const selectItem = useCallback((id: string) => setSelectedId(id), []);

  const handleAdd = () => {
    const result = addLine(form.lines, inventory, selectedId, quantity);
    if (result.kind === 'insufficientStock') showMessage(stockMessage(result.available));
    else if (result.kind === 'alreadySelected') showMessage(t('orderModal.alreadySelected'));
    else if (result.kind === 'added') {
      setField('lines', result.lines);
      setSelectedId(null);
      setQuantity(MIN_LINE_QUANTITY);
    }
  };

  const handleSubmit = () => {
    const result = submitOrder(form, inventory);
    if (result.kind === 'missingFields') {
      showMessage(t('orderModal.missingFields'));
      return;
    }
    if (result.kind === 'insufficientStock') {
      showMessage(stockMessage(result.available));
      return;
    }
    if (onConfirmDispatch(result.order, result.itemIds) === false) return;
    setSheet({ order: result.order, responsible: form.responsible, number: sheetNumber(result.order.clientName) });
    setForm((current) => ({ ...EMPTY_ORDER_FORM, dispatchDateTime: current.dispatchDateTime }));
    setSelectedId(null);
    setQuantity(MIN_LINE_QUANTITY);
    setSearch('');
    clearMessage();
  };

  const handleClose = () => {
    setSheet(null);
    onClose();
  };

  if (!isOpen) return null;

  const header = (
    <div className="flex items-center gap-3">
      <div className="rounded-lg bg-indigo-600/20 p-2 text-indigo-400">
        <Truck className="h-6 w-6" aria-hidden="true" />
      </div>
      <div className="min-w-0">
        <h2 className="text-lg font-bold text-white">{t(sheet ? 'orderModal.titlePreview' : 'orderModal.title')}</h2>
        <p className="text-sm font-normal text-slate-400">
          {t(sheet ? 'orderModal.subtitlePreview' : 'orderModal.subtitle')}
        </p>
      </div>
    </div>
  );

  return (
    <DialogOverlay
      onClose={handleClose}
      title={header}
      closeLabel={t('orderModal.close')}
      panelClassName="max-w-5xl"
      testId="order-modal"
    >
      {sheet ? (
        <DispatchSheet
          order={sheet.order}
          responsible={sheet.responsible}
          sheetNumber={sheet.number}
          issueDate={clock}
          onClose={handleClose}
        />
      ) : (
        <>
          <div className="max-h-[75vh] space-y-6 overflow-y-auto pr-1">
            {message !== null && (
              <div
                role="alert"
                data-testid="order-message"
                className="flex items-center gap-2 rounded-lg border border-red-500/40 bg-red-500/15 px-4 py-3 text-sm text-red-300"
              >
                <AlertTriangle className="h-4 w-4 shrink-0" aria-hidden="true" />
                <span>{message}</span>
              </div>
            )}

            <section
              id="tour-order-client"
              className="space-y-4 rounded-xl border border-slate-700 bg-slate-800/40 p-4"
            >
              <h3 className="font-semibold text-white">{t('orderModal.event')}</h3>
              <div>
                <label htmlFor={`${ids}-client`} className={labelClass}>
                  {t('orderModal.client')}
                </label>
                <select
                  id={`${ids}-client`}
                  value={form.clientId}
                  onChange={(e) => chooseClient(e.target.value)}
                  className={inputClass}
                >
                  <option value="">-- {t('orderModal.selectClient')} --</option>
                  {clients.length === 0 ? (
                    <option disabled>⚠️ {t('orderModal.noClients')}</option>
                  ) : (
                    clients.map((client, index) => {
                      const company = fieldText(client, 'company');
                      return (
                        <option key={`${fieldText(client, 'id')}-${index}`} value={fieldText(client, 'id')}>
                          {fieldText(client, 'name')}
                          {company !== '' ? ` (${company})` : ''}
                        </option>
                      );
                    })
                  )}
                </select>
                {clients.length > 0 ? (
                  <p className="mt-1 text-xs text-emerald-400">
                    ✓ {clients.length} {t('orderModal.clientsAvailable')}
                  </p>
                ) : (
                  <>
                    <p className="mt-1 text-xs text-amber-400">⚠️ {t('orderModal.noClients')}</p>
                    <div className="mt-2 flex items-center gap-2 rounded-lg border border-amber-500/40 bg-amber-500/10 px-3 py-2 text-sm text-amber-300">
                      <span>⚠️</span>
                      <span>{t('orderModal.noClients')}</span>
                      <button
                        type="button"
                        onClick={onNavigateToClients ?? onClose}
                        className="ml-auto font-semibold text-amber-200 underline hover:text-white"
                      >
                        {t('orderModal.goToClients')}
                      </button>
                    </div>
                  </>
                )}
              </div>

              <div className="grid gap-4 md:grid-cols-2">
                <div>
                  <label htmlFor={`${ids}-event`} className={labelClass}>
                    {t('orderModal.eventName')}
                  </label>
                  <input
                    id={`${ids}-event`}
                    type="text"
                    value={form.eventName}
                    onChange={(e) => setField('eventName', e.target.value)}
                    placeholder="Ej: Concierto Principal"
                    className={inputClass}
                  />
                </div>
                <div>
                  <label htmlFor={`${ids}-location`} className={labelClass}>
                    {t('orderModal.location')}
                  </label>
                  <input
                    id={`${ids}-location`}
                    type="text"
                    value={form.location}
                    onChange={(e) => setField('location', e.target.value)}
                    placeholder={`Ej: ${EXAMPLE_VENUE}`}
                    className={inputClass}
                  />
                </div>
              </div>

              <div id="tour-order-dates" className="grid gap-4 md:grid-cols-2">
                <div>
                  <label htmlFor={`${ids}-dispatch`} className={labelClass}>
                    {t('orderModal.dispatchDateTime')} ({timeZone})
                  </label>
                  <input
                    id={`${ids}-dispatch`}
                    type="datetime-local"
                    value={form.dispatchDateTime}
                    onChange={(e) => setField('dispatchDateTime', e.target.value)}
                    className={inputClass}
                  />
                  <div className="mt-1 flex items-center gap-2 text-xs">
                    <button
                      type="button"
                      onClick={() => setField('dispatchDateTime', localDateTimeText(new Date()))}
                      className="font-medium text-indigo-300 hover:text-indigo-200"
                    >
                      🔄 {t('orderModal.useCurrentTime')}
                    </button>
                    <span className="text-slate-500" data-testid="order-clock">
                      ({clock.toLocaleTimeString()})
                    </span>
                  </div>
                </div>
                <div>
                  <label htmlFor={`${ids}-return`} className={labelClass}>
                    {t('orderModal.returnDate')}
                  </label>
                  <input
                    id={`${ids}-return`}
                    type="date"
                    value={form.expectedReturnDate}
                    onChange={(e) => setField('expectedReturnDate', e.target.value)}
                    className={inputClass}
                  />
                  <p className="mt-1 text-xs text-slate-500">
                    💡 {t('orderModal.suggested')}: {localDateDaysAhead(SUGGESTED_RETURN_DAYS, clock)} (
                    {SUGGESTED_RETURN_DAYS} {t('orderModal.daysAfter')})
                  </p>
                </div>
              </div>
            </section>

            <div className="rounded-xl border border-slate-700 bg-slate-800/40 p-4">
              <label htmlFor={`${ids}-responsible`} className={labelClass}>
                {t('orderModal.responsible')}
              </label>
              <input
                id={`${ids}-responsible`}
                type="text"
                value={form.responsible}
                onChange={(e) => setField('responsible', e.target.value)}
                placeholder={`Ej: ${EXAMPLE_RESPONSIBLE} - Encargado de Bodega`}
                className={inputClass}
              />
              <p className="mt-1 text-xs text-slate-500">{t('orderModal.responsibleHelp')}</p>
            </div>

            <section id="tour-order-items" className="space-y-4 rounded-xl border border-slate-700 bg-slate-800/40 p-4">
              <h3 className="font-semibold text-white">
                {t('orderModal.selectEquipment')} ({t('orderModal.available')}: {selectable.length})
              </h3>
              <input
                type="search"
                value={search}
                onChange={(e) => setSearch(e.target.value)}
                placeholder={t('orderModal.searchEquipment')}
                aria-label={t('orderModal.searchEquipment')}
                className={inputClass}
              />
              <EquipmentList
                groups={groups}
                hasSelectable={selectable.length > 0}
                selectedId={selectedId}
                onSelect={selectItem}
                t={t}
              />

              <div className="flex flex-wrap items-center gap-3">
                <p className={`flex-1 text-sm ${selectedId !== null ? 'text-emerald-400' : 'text-slate-500'}`}>
                  {selectedId !== null ? `✓ ${t('orderModal.equipmentSelected')}` : t('orderModal.selectHint')}
                </p>
                {selectedId !== null && (
                  <QuantityControl label={t('orderModal.qty')} quantity={quantity} onChange={setQuantity} />
                )}
                <button
                  type="button"
                  onClick={handleAdd}
                  disabled={selectedId === null}
                  className="rounded-lg bg-indigo-600 px-4 py-2 text-sm font-semibold text-white hover:bg-indigo-500 disabled:cursor-not-allowed disabled:opacity-40"
                >
                  + {t('orderModal.addToOrder')}
                </button>
              </div>

              {suggestions.length > 0 && (
                <div
                  className="rounded-lg border border-amber-500/30 bg-amber-500/10 p-3"
                  data-testid="order-suggestions"
                >
                  <h4 className="mb-2 text-sm font-semibold text-amber-300">💡 {t('orderModal.suggestions.title')}</h4>
                  <ul className="space-y-2">
                    {suggestions.map((suggestion) => {
                      // The add button takes the first candidate that can actually go out.
                      const pick = suggestion.availableItems.find(isSelectableItem);
                      const shown = pick ?? suggestion.availableItems[0];
                      const more = suggestion.availableItems.length - 1;
                      return (
                        <li
                          key={`${suggestion.category}|${suggestion.subCategory}`}
                          data-testid="order-suggestion"
                          className="flex items-center gap-3 rounded-lg bg-slate-900/50 px-3 py-2 text-sm"
                        >
                          <span className="text-lg" aria-hidden="true">
                            {suggestion.icon}
                          </span>
                          <div className="min-w-0 flex-1">
                            <div className="flex items-center gap-1 font-medium text-white">
                              {t(suggestion.labelKey)}
                              {suggestion.glossaryKey && <InfoTooltip textKey={suggestion.glossaryKey} size="xs" />}
                            </div>
                            <div className="text-xs text-slate-400">{t(suggestion.reasonKey)}</div>
                            <div className="text-xs text-slate-300">
                              {fieldText(shown, 'brand')} {fieldText(shown, 'model')}
                              {more > 0 ? ` (+${more})` : ''}
                            </div>
                          </div>
                          <button
                            type="button"
                            disabled={!pick}
                            onClick={() => {
                              if (!pick) return;
                              setSelectedId(fieldText(pick, 'id'));
                              setQuantity(MIN_LINE_QUANTITY);
                            }}
                            className="rounded-lg bg-amber-600 px-3 py-1 text-xs font-semibold text-white hover:bg-amber-500 disabled:cursor-not-allowed disabled:opacity-40"
                          >
                            + {t('orderModal.suggestions.add')}
                          </button>
                        </li>
                      );
                    })}
                  </ul>
                </div>
              )}

              <LinesTable lines={form.lines} t={t} onRemove={(id) => setField('lines', removeLine(form.lines, id))} />
            </section>

            <section
              id="tour-order-receiver"
              className="space-y-4 rounded-xl border border-slate-700 bg-slate-800/40 p-4"
            >
              <h3 className="font-semibold text-white">{t('orderModal.receiver')}</h3>
              <div className="grid gap-4 md:grid-cols-3">
                <div>
                  <label htmlFor={`${ids}-receiver`} className={labelClass}>
                    {t('orderModal.receiverName')}
                  </label>
                  <input
                    id={`${ids}-receiver`}
                    type="text"
                    value={form.receiverName}
                    onChange={(e) => setField('receiverName', e.target.value)}
                    placeholder={`Ej: ${EXAMPLE_RECEIVER}`}
                    className={inputClass}
                  />
                </div>
                <div>
                  <label htmlFor={`${ids}-receiver-id`} className={labelClass}>
                    {t('orderModal.receiverId')}
                  </label>
                  <input
                    id={`${ids}-receiver-id`}
                    type="text"
                    value={form.receiverId}
                    onChange={(e) => setField('receiverId', e.target.value)}
                    placeholder={`Ej: ${EXAMPLE_ID_NUMBER}`}
                    className={inputClass}
                  />
                </div>
                <div>
                  <label htmlFor={`${ids}-receiver-phone`} className={labelClass}>
                    {t('orderModal.receiverPhone')}
                  </label>
                  <input
                    id={`${ids}-receiver-phone`}
                    type="text"
                    value={form.receiverPhone}
                    onChange={(e) => setField('receiverPhone', e.target.value)}
                    placeholder={`Ej: ${EXAMPLE_PHONE}`}
                    className={inputClass}
                  />
                </div>
              </div>
              <div>
                <label htmlFor={`${ids}-notes`} className={labelClass}>
                  {t('orderModal.observations')}
                </label>
                <textarea
                  id={`${ids}-notes`}
                  rows={2}
                  value={form.notes}
                  onChange={(e) => setField('notes', e.target.value)}
                  placeholder={t('orderModal.observationsPlaceholder')}
                  className={inputClass}
                />
              </div>
            </section>
          </div>

          <div className="mt-6 flex flex-wrap items-center gap-3 border-t border-slate-700 pt-4">
            <p className="flex flex-1 items-center gap-2 text-xs text-amber-300">
              <AlertTriangle className="h-4 w-4 shrink-0" aria-hidden="true" />
              {t('orderModal.confirmWarning')}
            </p>
            <button
              type="button"
              onClick={onClose}
              className="rounded-lg border border-slate-600 px-4 py-2 text-sm font-medium text-slate-200 hover:bg-slate-800"
            >
              {t('orderModal.cancel')}
            </button>
            <button
              type="button"
              id="tour-order-submit"
              onClick={handleSubmit}
              className="rounded-lg bg-emerald-600 px-4 py-2 text-sm font-semibold text-white hover:bg-emerald-500"
            >
              {t('orderModal.generate')}
            </button>
          </div>
        </>
      )}
    </DialogOverlay>
  );
}

interface EquipmentListProps {
  groups: CategoryGroup[];
  hasSelectable: boolean;
  selectedId: string | null;
  onSelect: (id: string) => void;
  t: Translate;
}

// Kept apart so the clock's tick every second does not redraw a long inventory.
const EquipmentList = memo(function EquipmentList({
  groups,
  hasSelectable,
  selectedId,
  onSelect,
  t,
}: EquipmentListProps) {
  return (
    <div
      className="max-h-72 overflow-y-auto rounded-lg border border-slate-700 bg-slate-900/60 p-2"
      data-testid="order-equipment-list"
    >
      {groups.length === 0 ? (
        <div className="flex flex-col items-center gap-2 py-8 text-center text-sm text-slate-500">
          <Package className="h-8 w-8" aria-hidden="true" />
          <p>{t(hasSelectable ? 'orderModal.noResults' : 'orderModal.noEquipment')}</p>
        </div>
      ) : (
        groups.map((group) => (
          <div key={group.key} className="mb-3 last:mb-0">
            <div className="flex items-center justify-between px-2 py-1 text-sm font-semibold text-indigo-300">
              <span>📁 {getCategoryLabel(group.key, t)}</span>
              <span className="text-xs font-normal text-slate-500">
                {group.count} {t('orderModal.equipmentWord')}
              </span>
            </div>
            {group.subGroups.map((sub) => (
              <div key={sub.key} className="ml-2">
                <div className="px-2 py-1 text-xs font-medium text-slate-400">
                  📦 {sub.key === NO_GROUP ? t('orderModal.noSubcategory') : getSubCategoryLabel(sub.key, t)} (
                  {sub.items.length})
                </div>
                {sub.items.map((item, index) => {
                  const id = fieldText(item, 'id');
                  const serial = fieldText(item, 'serialNumber');
                  const selected = selectedId !== null && id === selectedId;
                  return (
                    <button
                      type="button"
                      key={`${id}-${index}`}
                      data-testid="order-equipment-item"
                      data-item-id={id}
                      aria-pressed={selected}
                      onClick={() => onSelect(id)}
                      className={`mb-1 flex w-full items-center justify-between gap-3 rounded-lg border px-3 py-2 text-left text-sm ${
                        selected
                          ? 'border-indigo-500 bg-indigo-600/30 text-white'
                          : 'border-transparent bg-slate-800/60 text-slate-200 hover:bg-slate-700/60'
                      }`}
                    >
                      <span className="min-w-0 truncate">
                        <span className="font-medium">{fieldText(item, 'brand') || NO_BRAND}</span>{' '}
                        {fieldText(item, 'model') || NO_MODEL}
                        {serial !== '' && serial !== NO_SERIAL && (
                          <span className="ml-1 text-xs text-slate-500">(S/N: {serial})</span>
                        )}
                      </span>
                      <span className="shrink-0 font-mono text-xs text-emerald-400">
                        {availableUnits(item)} / {fieldText(item, 'quantity') || '1'}
                      </span>
                    </button>
                  );
                })}
              </div>
            ))}
          </div>
        ))
      )}
    </div>
  );
});

interface QuantityControlProps {
  label: string;
  quantity: number;
  onChange: (quantity: number) => void;
}

function QuantityControl({ label, quantity, onChange }: QuantityControlProps) {
  return (
    <div className="flex items-center gap-2 text-sm text-slate-300">
      <span>{label}:</span>
      <button
        type="button"
        aria-label="-1"
        onClick={() => onChange(stepQuantity(quantity, -1))}
        disabled={quantity <= MIN_LINE_QUANTITY}
        className="rounded-md border border-slate-600 p-1 hover:bg-slate-700 disabled:opacity-40"
      >
        <Minus className="h-4 w-4" aria-hidden="true" />
      </button>
      <input
        type="text"
        inputMode="numeric"
        aria-label={label}
        data-testid="order-quantity"
        value={String(quantity)}
        onChange={(e) => {
          const next = parseQuantityInput(e.target.value);
          if (next !== null) onChange(next);
        }}
        className="w-14 rounded-md border border-slate-600 bg-slate-800 px-2 py-1 text-center text-white"
      />
      <button
        type="button"
        aria-label="+1"
        onClick={() => onChange(stepQuantity(quantity, 1))}
        disabled={quantity >= MAX_LINE_QUANTITY}
        className="rounded-md border border-slate-600 p-1 hover:bg-slate-700 disabled:opacity-40"
      >
        <Plus className="h-4 w-4" aria-hidden="true" />
      </button>
    </div>
  );
}

interface LinesTableProps {
  lines: OrderLine[];
  t: Translate;
  onRemove: (itemId: string) => void;
}

function LinesTable({ lines, t, onRemove }: LinesTableProps) {
  return (
    <div className="overflow-x-auto rounded-lg border border-slate-700">
      <table className="w-full text-left text-sm" data-testid="order-lines">
        <thead className="bg-slate-800 text-xs uppercase text-slate-400">
          <tr>
            <th className="px-3 py-2">{t('orderModal.category')}</th>
            <th className="px-3 py-2">{t('orderModal.subcategory')}</th>
            <th className="px-3 py-2">{t('orderModal.equipment')}</th>
            <th className="px-3 py-2">{t('orderModal.serial')}</th>
            <th className="px-3 py-2 text-center">{t('orderModal.qty')}</th>
            <th className="px-3 py-2 text-center">{t('orderModal.action')}</th>
          </tr>
        </thead>
        <tbody>
          {lines.length === 0 ? (
            <tr>
              <td colSpan={6} className="px-3 py-4 text-center text-slate-500">
                {t('orderModal.noItems')}
              </td>
            </tr>
          ) : (
            lines.map((line) => (
              <tr key={line.itemId} data-testid="order-line" className="border-t border-slate-700 text-slate-200">
                <td className="px-3 py-2">{getCategoryLabel(line.category, t)}</td>
                <td className="px-3 py-2">{getSubCategoryLabel(line.subCategory, t)}</td>
                <td className="px-3 py-2">
                  {line.brand} {line.model}
                </td>
                <td className="px-3 py-2 font-mono text-xs">{line.serialNumber}</td>
                <td className="px-3 py-2 text-center font-semibold">{line.quantityOut}</td>
                <td className="px-3 py-2 text-center">
                  <button
                    type="button"
                    onClick={() => onRemove(line.itemId)}
                    aria-label={`${t('orderModal.action')}: ${line.brand} ${line.model}`}
                    className="rounded-md p-1 text-red-400 hover:bg-red-500/20"
                  >
                    <Trash2 className="h-4 w-4" aria-hidden="true" />
                  </button>
                </td>
              </tr>
            ))
          )}
        </tbody>
      </table>
    </div>
  );
}

export default OrderModal;
