import { useCallback, useEffect, useId, useMemo, useRef, useState } from 'react';
import { useLanguage } from '../i18n/LanguageContext';
import { DialogOverlay } from '../common/DialogOverlay';
import { fieldText } from '../common/text';
import type { InventoryItem } from '../inventory/inventoryRecords';
import type { Client } from '../clients/clientRecords';
import { getAccessorySuggestions } from './accessorySuggestions';
import { DispatchSheet } from './DispatchSheet';
import { localDateDaysAhead, localDateTimeText, type DispatchOrder } from './orderRecords';
import {
  addLine,
  EMPTY_ORDER_FORM,
  groupItems,
  MIN_LINE_QUANTITY,
  removeLine,
  searchItems,
  selectableItems,
  sheetNumber,
  submitOrder,
  SUGGESTED_RETURN_DAYS,
  type OrderFormValues,
} from './orderForm';
import { useClock, useFormMessage } from './useOrderModalTimers';
import { OrderEventSection } from './OrderEventSection';
import { OrderEquipmentSection } from './OrderEquipmentSection';
import { OrderReceiverSection, OrderResponsibleField } from './OrderReceiverSection';
import { OrderModalFooter, OrderModalHeader, OrderModalMessage } from './OrderModalFrame';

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
  const body = useRef<HTMLDivElement>(null);

  const [form, setForm] = useState<OrderFormValues>(EMPTY_ORDER_FORM);
  const [selectedId, setSelectedId] = useState<string | null>(null);
  const [quantity, setQuantity] = useState(MIN_LINE_QUANTITY);
  const [search, setSearch] = useState('');
  const [sheet, setSheet] = useState<SheetSnapshot | null>(null);
  const [wasOpen, setWasOpen] = useState(false);
  const clock = useClock(isOpen);
  const { message, showMessage, clearMessage } = useFormMessage();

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

  // The sheet replaces the form in the same scrolling body: it starts at its top.
  useEffect(() => {
    if (sheet && body.current) body.current.scrollTop = 0;
  }, [sheet]);

  const selectable = useMemo(() => selectableItems(inventory), [inventory]);
  const groups = useMemo(() => groupItems(searchItems(selectable, search)), [selectable, search]);
  const suggestions = useMemo(() => getAccessorySuggestions(form.lines, inventory), [form.lines, inventory]);
  const timeZone = useMemo(systemTimeZone, []);

  const setField = useCallback(
    <K extends keyof OrderFormValues>(key: K, value: OrderFormValues[K]) =>
      setForm((current) => ({ ...current, [key]: value })),
    [],
  );
  const stockMessage = (available: number) =>
    `⚠️ ${t('orderModal.insufficientStock')} ${available} ${t('orderModal.unitsAvailable')}`;

  const chooseClient = (clientId: string) => {
    const client = clients.find((c) => fieldText(c, 'id') === clientId);
    setForm((current) => ({ ...current, clientId, clientName: client ? fieldText(client, 'name') : '' }));
  };
  const selectItem = useCallback((id: string) => setSelectedId(id), []);
  const pickSuggestion = (id: string) => {
    setSelectedId(id);
    setQuantity(MIN_LINE_QUANTITY);
  };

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
    if (result.kind === 'missingFields') return showMessage(t('orderModal.missingFields'));
    if (result.kind === 'insufficientStock') return showMessage(stockMessage(result.available));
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

  return (
    <DialogOverlay
      onClose={handleClose}
      title={<OrderModalHeader preview={sheet !== null} t={t} />}
      closeLabel={t('orderModal.close')}
      panelClassName="max-w-5xl"
      testId="order-modal"
      bodyRef={body}
      footer={sheet ? undefined : <OrderModalFooter t={t} onCancel={onClose} onSubmit={handleSubmit} />}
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
        <div className="space-y-6">
          <OrderModalMessage message={message} />
          <OrderEventSection
            ids={ids}
            form={form}
            clients={clients}
            clock={clock}
            timeZone={timeZone}
            t={t}
            setField={setField}
            onChooseClient={chooseClient}
            onGoToClients={onNavigateToClients ?? onClose}
          />
          <OrderResponsibleField ids={ids} value={form.responsible} t={t} setField={setField} />
          <OrderEquipmentSection
            selectable={selectable}
            groups={groups}
            search={search}
            onSearch={setSearch}
            selectedId={selectedId}
            onSelect={selectItem}
            quantity={quantity}
            onQuantity={setQuantity}
            onAdd={handleAdd}
            suggestions={suggestions}
            onPickSuggestion={pickSuggestion}
            lines={form.lines}
            onRemove={(id) => setField('lines', removeLine(form.lines, id))}
            t={t}
          />
          <OrderReceiverSection ids={ids} form={form} t={t} setField={setField} />
        </div>
      )}
    </DialogOverlay>
  );
}

export default OrderModal;
