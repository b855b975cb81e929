/*
 * Copies the current employee's leave rows from the container's cursor into a plain list and
 * leaves the counting itself to DiasAfastamento. The field pointers are looked up once and read
 * again at each row as PercorrerFuncionario moves the cursor, whose position is noted before the
 * walk and put back after it.
 */
#include "wagecore/calculation-input/AfastamentosFuncionario.h"

#include <vector>

#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

TnDiasAfastamento DiasAfastamentoFuncionario(TCalculoContainer& c, pl::TDateTime inicio, pl::TDateTime fim,
                                             bool somenteEncerrados, pl::TDateTime dataDemissao) {
  std::vector<TnAfastamentoDias> lista;
  pl::TnClientDataSet* af = c.FcurAfastamento.get();
  const pl::TField* fInicio = af != nullptr && af->Active() ? af->FindField("DATAAFAST") : nullptr;
  if (fInicio != nullptr && !af->IsEmpty()) {
    const pl::TField* fTermino = af->FindField("DATATERMINO");
    const pl::TField* fTipoSit = af->FindField("TIPOSIT");
    const pl::TField* fPerde = af->FindField("PERDEFERIAS");
    const bool eof = af->Eof();
    const pl::TBookmark marca = eof ? pl::TBookmark{} : af->GetBookmark();
    container_linhas::PercorrerFuncionario(c, c.FcurAfastamento, [&](pl::TnClientDataSet&) {
      TnAfastamentoDias a;
      a.Inicio = fInicio->AsDateTime();
      // A leave with no end date, or a cursor without that column, enters the list with Termino 0.
      a.Termino = fTermino == nullptr || fTermino->IsNull() ? 0 : fTermino->AsDateTime();
      a.TipoSit =
          fTipoSit == nullptr || fTipoSit->IsNull() ? 0 : pl::StrToIntDef(pl::Trim(fTipoSit->AsString()), 0);
      a.PerdeFerias = fPerde != nullptr && !fPerde->IsNull() && pl::Trim(fPerde->AsString()) == "1";
      lista.push_back(a);
    });
    if (af->BookmarkValid(marca))
      af->GotoBookmark(marca);
    else if (eof) {
      // Last then Next steps past the final row, so a cursor that came in at Eof leaves at Eof.
      af->Last();
      af->Next();
    }
  }
  return DiasAfastamento(lista, inicio, fim, somenteEncerrados, dataDemissao);
}
