#pragma once
// Text files of the multiple calculation test run, for comparing two builds
// with a plain diff: the result sets written after each period is calculated
// (folder "ValoresGerados") and every input cursor the calculation opened
// (folder "ValoresCarregados"), under the run's folder (by default
// "TesteExecucaoMultiplaCalculo" in the temporary folder; a run names a
// folder of its own, DefinirPastaTesteExecucaoMultiplaCalculo). One file per label, company, calculation type and
// competence ("LABEL_0001_1_202506.txt"): a caption line with the column
// names, then one line per row, the values separated by ";" in the
// dataset's column order. Writing the same name again adds to the file.
#include <string>
#include <string_view>

#include "platform/core/Variant.h"

namespace pl {

class TnClientDataSet;

// The folder of the run, ending with "/": the one set, else one made for the
// process on first use (<temp>/TesteExecucaoMultiplaCalculo_XXXXXX/, mode 0700).
std::string PastaTesteExecucaoMultiplaCalculo();
// Sets the folder of the run (empty: back to the default).
void DefinirPastaTesteExecucaoMultiplaCalculo(std::string pasta);

// The rows of the dataset from its first; the dataset is left on its first row.
void GravarTXTValoresGeradosAposCalculo(TnClientDataSet& ds, std::string_view rotulo, int empresa, int tipoCalculo,
                                        TDateTime compet);
// The same for a cursor the calculation loaded; the run's identifier column
// (IDCALCULO), which differs from run to run, is left out.
void GravarTXTValoresCarregadosDuranteCalculo(TnClientDataSet& ds, std::string_view rotulo, int empresa,
                                              int tipoCalculo, TDateTime compet);

}  // namespace pl
