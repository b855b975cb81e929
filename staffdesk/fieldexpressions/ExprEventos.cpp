// Payroll events for the event, history and value forms: base mask,
// structure, procedure, description, type, next history sequence, latest
// history row and the greatest complementary of a termination apportionment.
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/SQLDataSet.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"

namespace staffdesk {

using namespace fe;
using pl::Variant;

namespace {

// The event code comes from parameter 1 and goes through ArgInt before it is joined to the SQL, so
// free text from an expression does not reach the condition built here.
std::string CondicaoEvento(const pl::TListaParametros& p) { return "CODIGOEVENTO = " + VInt(ArgInt(p, 1)); }

// Null columns and missing rows become an empty text, so callers can take substrings and compare
// without a null check.
std::string TextoOuVazio(const Variant& v) { return v.IsClear() ? std::string() : pl::VarToStr(v); }

const char kMascaraValor[] = "##########0,00#######";
const char kMascaraHoras[] = "000:00 hs";

}  // namespace

// The mask follows from the event's procedure and the leading part of its structure code. When the
// lookup yields no three-value array, proced stays 0 and estrut stays empty, which ends in the
// value mask.
Variant TnMoxFieldExpressions::PEGARMASCARABASEEVENTOCLOUD(const pl::TListaParametros& p) {
  const Variant v = ValorCampo("EVENTO", "REFEREVENTO,CODIGOESTRUT,CODIGOPROCED", CondicaoEvento(p));
  std::string estrut;
  int proced = 0;
  if (v.IsArray() && v.ArrayLength() >= 3) {
    // The indexes follow the column list of the lookup: 1 is CODIGOESTRUT and 2 is CODIGOPROCED.
    // Reordering that list means changing them too.
    estrut = TextoOuVazio(v.AsArray()[1]);
    proced = pl::VarToIntDef(v.AsArray()[2], 0);
  }
  const std::string inicio5 = estrut.substr(0, 5);
  if (proced == 11) return Variant(kMascaraHoras);
  // Procedure 8 with structure "05.18.02" gives the value mask; the same procedure with "05.12.01"
  // gives hours.
  if (proced >= 6 && proced <= 10) return Variant(inicio5 == "05.18" ? kMascaraValor : kMascaraHoras);
  if ((proced == 23 || proced == 24) && estrut != "01.01.08.04" && estrut != "01.01.09.04") {
    if (estrut.size() >= 2 && estrut.compare(0, 2, "04") == 0) return Variant(kMascaraValor);
    if (estrut.size() < 5) return Variant(kMascaraHoras);
    for (const char* e : {"05.12", "05.13", "05.14", "05.15", "05.21", "05.16"})
      if (inicio5 == e) return Variant(kMascaraValor);
    return Variant(kMascaraHoras);
  }
  return Variant(kMascaraValor);
}

Variant TnMoxFieldExpressions::ESTRUTURAEVENTO(const pl::TListaParametros& p) {
  return Variant(TextoOuVazio(ValorCampo("EVENTO", "CODIGOESTRUT", CondicaoEvento(p))));
}

Variant TnMoxFieldExpressions::PROCEDEVENTO(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(0);
  return Variant(pl::VarToIntDef(ValorCampo("EVENTO", "CODIGOPROCED", CondicaoEvento(p)), 0));
}

Variant TnMoxFieldExpressions::PEGARDESCREVENTO(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(std::string());
  return Variant(TextoOuVazio(ValorCampo("EVENTO", "DESCREVENTO", CondicaoEvento(p))));
}

Variant TnMoxFieldExpressions::PEGARTIPOEVENTO(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(std::string());
  return Variant(TextoOuVazio(ValorCampo("EVENTO", "TIPOEVENTO", CondicaoEvento(p))));
}

Variant TnMoxFieldExpressions::BUSCASEQUENCIAHISTORICOEVENTO(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(std::string());
  // The condition confines the numbering to the event in parameter 1, so the sequence is asked for
  // per event and not for the whole table.
  return Variant(static_cast<int>(
      pl::nDMSQLDataSet().PegarProximoCodigoSomente("EVENTOHISTORICO", "SEQUENCIA", CondicaoEvento(p))));
}

// True when the row's start date (parameter 2) is the event's latest DATAINICIAL in the history,
// or when the row is being inserted.
Variant TnMoxFieldExpressions::VALIDAULTIMOEVENTO(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(false);
  try {
    if (!pl::EhHttpExe()) return Variant(false);
    // An insert is answered before parameter 2 is read as a date and before the query runs.
    if (Arg(p, 3) == "dsInsert") return Variant(true);
    const pl::TDateTime inicio = pl::DateOf(ArgData(p, 2));
    const Variant maior = ValorCampo("EVENTOHISTORICO", "MAX(DATAINICIAL)", " " + CondicaoEvento(p));
    // An event with no history gets the day after inicio, a date that cannot equal inicio, so the
    // comparison below yields false.
    const pl::TDateTime ultima = maior.IsClear() ? inicio + 1 : pl::DateOf(maior.AsDateTime());
    return Variant(ultima == inicio);
  } catch (const std::exception& e) {
    // A failed conversion or query is raised again with the function's name, so the form's user
    // can tell which expression failed.
    throw pl::Exception(std::string("Parâmetro inválido para a função externa VALIDAULTIMOEVENTO: ") + e.what());
  }
}

Variant TnMoxFieldExpressions::PEGARMAXCOMPLEMENTAR(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(0);
  // MAX over no rows is null and becomes 0. Only events below 5000 count: complementaries 1 and 2
  // on event 100 and 3 on event 5000 give 2.
  return Variant(pl::VarToIntDef(ValorCampo("RESCISAORATEIO", "MAX(COMPLEMENTAR)",
                                            " CODIGOEMPRESA = " + VInt(ArgInt(p, 1)) + " AND CODIGOFUNCCONTR = " +
                                                VInt(ArgInt(p, 2)) + " AND CODIGOEVENTO < 5000 "),
                                 0));
}

}  // namespace staffdesk
