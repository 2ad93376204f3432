import { useEffect, type Dispatch, type SetStateAction } from 'react';

/** Window events of the guided tour. */
export const OPEN_ORDER_MODAL_EVENT = 'corvantis:open-order-modal';
export const CLOSE_ORDER_MODAL_EVENT = 'corvantis:close-order-modal';

/** Opens and closes the new-order modal from Mod+N and from the tour's window events. */
export function useOrderModalShortcut(setModalOpen: Dispatch<SetStateAction<boolean>>) {
  // Mod+N opens this screen's modal. Caught on the way down and marked as handled, so
  // the main screen's own shortcut gives way and one key press opens one modal.
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if ((event.ctrlKey || event.metaKey) && !event.altKey && event.key.toLowerCase() === 'n') {
        event.preventDefault();
        setModalOpen(true);
      }
    };
    const open = () => setModalOpen(true);
    const close = () => setModalOpen(false);
    window.addEventListener('keydown', onKey, true);
    window.addEventListener(OPEN_ORDER_MODAL_EVENT, open);
    window.addEventListener(CLOSE_ORDER_MODAL_EVENT, close);
    return () => {
      window.removeEventListener('keydown', onKey, true);
      window.removeEventListener(OPEN_ORDER_MODAL_EVENT, open);
      window.removeEventListener(CLOSE_ORDER_MODAL_EVENT, close);
    };
  }, [setModalOpen]);
}
