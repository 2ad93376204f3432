import { PdfConfigEditor } from './pdfEditor/PdfConfigEditor';

export default PdfConfigEditor;
