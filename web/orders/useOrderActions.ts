// The order actions with their messages. Each reads the order's current record from
// the latest list (not the one a card or dialog was drawn with), changes the
// collection through the screen's setter and moves stock only through the dispatch callback.

import { useCallback, useLayoutEffect, useRef, type Dispatch, type SetStateAction } from 'react';
import { fieldText } from '../common/text';
import type { InventoryItem } from '../inventory/inventoryRecords';
import type { Translate } from '../i18n/types';
import type { ToastType } from '../services/SimpleToast';
import { useTrash } from '../services/TrashContext';
import { allocateOrderNumber, orderNumberOf, type DispatchOrder } from './orderRecords';
import {
  duplicateOrder,
  findOrder,
  planArchive,
  planDelete,
  planEdit,
  planRestore,
  planReturn,
  removeOrder,
  replaceOrder,
  trashEntryForOrder,
  type OrderEditValues,
  type Shortage,
  type StockCall,
} from './orderActions';
import type { OrderNoticeState } from './orderNotice';

interface OrderActionsOptions {
  orders: DispatchOrder[];
  setOrders: Dispatch<SetStateAction<DispatchOrder[]>>;
  inventory: InventoryItem[];
  onConfirmDispatch: (order: DispatchOrder, itemIds: string[]) => void;
  showToast: (message: string, type?: ToastType) => void;
  setNotice: (notice: OrderNoticeState | null) => void;
  openOrderModal: () => void;
  t: Translate;
}

function useLatest<T>(value: T) {
  const ref = useRef(value);
  useLayoutEffect(() => {
    ref.current = value;
  }, [value]);
  return ref;
}

const messageOf = (error: unknown) => (error instanceof Error ? error.message : String(error));

export function useOrderActions(options: OrderActionsOptions) {
  const { setOrders, onConfirmDispatch, showToast, setNotice, openOrderModal, t } = options;
  const latestOrdersRef = useLatest(options.orders);
  const latestInventoryRef = useLatest(options.inventory);
  const { addToTrash } = useTrash();

  // Changes made in this action are seen by the next one even before React draws them.
  const change = useCallback(
    (update: (list: DispatchOrder[]) => DispatchOrder[]) => {
      latestOrdersRef.current = update(latestOrdersRef.current);
      setOrders(update);
    },
    [latestOrdersRef, setOrders],
  );
  const move = useCallback(
    (call: StockCall | null) => {
      if (call) onConfirmDispatch(call.order, call.itemIds);
    },
    [onConfirmDispatch],
  );
  const current = useCallback(
    (order: DispatchOrder) => findOrder(latestOrdersRef.current, fieldText(order, 'id')),
    [latestOrdersRef],
  );
  const notFound = useCallback(
    () => setNotice({ type: 'error', title: `⚠️ ${t('orders.notFound')}`, message: t('orders.notFoundDesc') }),
    [setNotice, t],
  );
  const shortageText = useCallback(
    (shortage: Shortage) => `${t('orders.insufficientStock')} ${shortage.available} ${t('orders.unitsAvailable')}`,
    [t],
  );

  const returnOrder = useCallback(
    (order: DispatchOrder) => {
      try {
        const stored = current(order);
        if (!stored) return notFound();
        const plan = planReturn(stored);
        if (plan.kind === 'noIds') {
          setNotice({ type: 'error', title: `⚠️ ${t('orders.noIDs')}`, message: t('orders.noIDsDesc') });
          return;
        }
        change((list) => replaceOrder(list, plan.next));
        move(plan.stock);
        setNotice({
          type: 'success',
          title: `✅ ${t('orders.equipmentReturned')}`,
          message: t('orders.equipmentReturnedDesc'),
        });
      } catch (error) {
        setNotice({ type: 'error', title: '❌ Error', message: `${t('orders.returnError')}: ${messageOf(error)}` });
      }
    },
    [change, current, move, notFound, setNotice, t],
  );

  const archiveOrder = useCallback(
    (order: DispatchOrder) => {
      try {
        const stored = current(order);
        if (!stored) return notFound();
        const plan = planArchive(stored);
        change((list) => replaceOrder(list, plan.next));
        move(plan.stock);
        setNotice({ type: 'success', title: `✅ ${t('orders.archived')}`, message: t('orders.archivedDesc') });
      } catch (error) {
        console.error('❌ Error al archivar la orden:', error);
        setNotice({ type: 'error', title: '❌ Error', message: t('orders.archiveError') });
      }
    },
    [change, current, move, notFound, setNotice, t],
  );

  const restoreOrder = useCallback(
    (order: DispatchOrder) => {
      try {
        const stored = current(order);
        if (!stored) return notFound();
        const plan = planRestore(stored, latestInventoryRef.current);
        if (plan.kind === 'short') {
          setNotice({
            type: 'error',
            title: `⚠️ ${t('orders.restoreError')}`,
            message: `⚠️ ${shortageText(plan.shortage)}`,
          });
          return;
        }
        change((list) => replaceOrder(list, plan.next));
        move(plan.stock);
        setNotice({ type: 'success', title: `✅ ${t('orders.restored')}`, message: t('orders.restoredDesc') });
      } catch (error) {
        console.error('❌ Error al restaurar la orden:', error);
        setNotice({ type: 'error', title: '❌ Error', message: t('orders.restoreError') });
      }
    },
    [change, current, latestInventoryRef, move, notFound, setNotice, shortageText, t],
  );

  const duplicate = useCallback(
    (order: DispatchOrder) => {
      try {
        const copy = duplicateOrder(current(order) ?? order, latestOrdersRef.current, t('orders.copy'));
        change((list) => [copy, ...list]);
        showToast(`✅ ${t('orders.duplicated')}: ${copy.eventName}`, 'success');
        openOrderModal();
      } catch (error) {
        console.error('❌ Error al duplicar la orden:', error);
        showToast(`❌ ${t('orders.duplicateError')}`, 'error');
      }
    },
    [change, current, latestOrdersRef, openOrderModal, showToast, t],
  );

  const deleteOrder = useCallback(
    (order: DispatchOrder) => {
      try {
        const stored = current(order);
        if (!stored) return notFound();
        if (!addToTrash(trashEntryForOrder(stored))) {
          // The bin could not keep it: the order stays rather than being lost.
          setNotice({
            type: 'error',
            title: `❌ ${t('orders.deleteError')}`,
            message: `${t('orders.notMovedToTrash')}: ${orderNumberOf(stored) || fieldText(stored, 'eventName')}`,
          });
          return;
        }
        // Before the removal, so the callback finds the order and does not insert it again.
        move(planDelete(stored));
        change((list) => removeOrder(list, fieldText(stored, 'id')));
        setNotice({ type: 'success', title: `🗑️ ${t('orders.movedToTrash')}`, message: t('orders.movedToTrashDesc') });
      } catch (error) {
        setNotice({ type: 'error', title: '❌ Error', message: messageOf(error) || t('orders.deleteError') });
      }
    },
    [addToTrash, change, current, move, notFound, setNotice, t],
  );

  /** true when saved; false keeps the dialog open. */
  const saveEdit = useCallback(
    (order: DispatchOrder, values: OrderEditValues, opened: OrderEditValues): boolean => {
      try {
        const stored = current(order);
        if (!stored) {
          notFound();
          return false;
        }
        const plan = planEdit(stored, values, opened, latestInventoryRef.current);
        if (plan.kind === 'short') {
          showToast(`⚠️ ${shortageText(plan.shortage)}`, 'error');
          return false;
        }
        change((list) => replaceOrder(list, plan.next));
        plan.stock.forEach(move);
        showToast(`✅ ${t('orders.updated')}: "${plan.next.eventName}"`, 'success');
        return true;
      } catch (error) {
        console.error('❌ Error al actualizar la orden:', error);
        showToast(`❌ ${t('orders.updateError')}`, 'error');
        return false;
      }
    },
    [change, current, latestInventoryRef, move, notFound, shortageText, showToast, t],
  );

  // The modal's order takes the first number no stored order holds, then goes to the
  // front of the collection before its units are reserved. false keeps the form.
  const confirmNewOrder = useCallback(
    (order: DispatchOrder, itemIds: string[]) => {
      let number: string;
      try {
        number = allocateOrderNumber(latestOrdersRef.current, order.orderNumber);
      } catch (error) {
        console.error('Error al asignar número de orden:', error);
        showToast('❌ No quedan números de orden libres; la orden no se registró', 'error');
        return false;
      }
      const numbered: DispatchOrder = { ...order, id: number, orderNumber: number };
      change((list) => [numbered, ...list]);
      onConfirmDispatch(numbered, itemIds);
      return true;
    },
    [change, latestOrdersRef, onConfirmDispatch, showToast],
  );

  return { returnOrder, archiveOrder, restoreOrder, duplicate, deleteOrder, saveEdit, confirmNewOrder };
}
