export const MAX_LOGO_BYTES = 2 * 1024 * 1024;

/** Why a chosen logo file is refused (type first, then size), or null when it may be read. */
export function logoFileProblem(file: { type: string; size: number }): 'invalidImage' | 'imageTooLarge' | null {
  if (!file.type.startsWith('image/')) return 'invalidImage';
  if (file.size > MAX_LOGO_BYTES) return 'imageTooLarge';
  return null;
}
