/*
 * Compares the write stamps of the stored employer charges with those of the payroll results, one
 * company and month at a time, and words each mismatch as a Portuguese sentence.
 * RecusarEncargosDesatualizados calls EncargosDesatualizados, which filters the companies and runs
 * DaEmpresa on those left; RecusaEncargosDesatualizados then joins the findings into the text that
 * is thrown. DaEmpresa reads the charges before the results, because judging a result needs the
 * earliest charge stamp of its contract. EventosSemIncidencia answers a separate question, which
 * events lack register data, and DaEmpresa appends its answer to the same list of reasons.
 */
#include "wagecore/employercontributions/EncargosDesatualizados.h"

#include <map>
#include <set>
#include <utility>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wagebase/payroll-records/ResultadosAlterados.h"
#include "wagebase/shared-rules/nSingletonCursorCfgEmpresaMox.h"
#include "wagecore/employercontributions/nMoxSQLCalculoPatronaleSocial.h"
#include "wagecore/employercontributions/nMoxSQLCalculoPatronaleSocialDebitos.h"

using Sql = TnMoxSQLCalculoPatronaleSocial;

namespace {

// "1", "1 e 2", "1, 2 e 3".
std::string Lista(const std::vector<int>& v) {
  std::string r;
  // The first-item test comes before the last-item test, so a single element, which is both, gets
  // no separator.
  for (std::size_t i = 0; i < v.size(); ++i)
    r += (i == 0 ? "" : i + 1 == v.size() ? " e " : ", ") + std::to_string(v[i]);
  return r;
}

// Expects at least one contract: an empty list would read as a plural with nothing after it.
// TMotivos meets this, since a line exists there only once a contract was added to it.
std::string Contratos(const std::vector<int>& v) {
  return (v.size() == 1 ? "do contrato " : "dos contratos ") + Lista(v);
}

// A stamp, or 0 for none.
pl::TDateTime Carimbo(const pl::TField& f) { return f.IsNull() ? 0 : f.AsDateTime(); }

struct TPeriodo {
  int Tipo = 0;
  pl::TDateTime Compet = 0;
  bool Existe = false;
};

// The company's periods by code.
std::map<int, TPeriodo> Periodos(int empresa) {
  // Loads the periods of every competence, not just the one examined, so that NomePeriodo can
  // describe whatever period code a charge row carries.
  std::map<int, TPeriodo> r;
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E",
      pl::Variant(empresa));
  for (ds->First(); !ds->Eof(); ds->Next())
    r[ds->Fields(0)->AsInteger()] = {ds->Fields(1)->AsInteger(), Carimbo(*ds->Fields(2)), true};
  return r;
}

// A code missing from the map has no row left in PERIODOCALCULO for the company. Stored charges
// can still point to it, so code 12 is then named "período 12 (excluído)" instead of failing.
std::string NomePeriodo(const std::map<int, TPeriodo>& periodos, int codigo) {
  const auto it = periodos.find(codigo);
  if (it == periodos.end()) return "período " + std::to_string(codigo) + " (excluído)";
  return DescreverPeriodo(codigo, it->second.Tipo, it->second.Compet);
}

// Binds the two names that the three queries below share, :E and :C. The queries compare the
// competence by equality, so any day is first brought to the first of its month: 17/06/2025 is
// searched as 01/06/2025.
pl::TParams Parametros(int empresa, pl::TDateTime compet) {
  pl::TParams p;
  p.Add("E", pl::ftInteger).SetAsInteger(empresa);
  p.Add("C", pl::ftDate).SetAsDateTime(pl::StartOfTheMonth(compet));
  return p;
}

// The results the employer step bases in the competence, per period and
// contract: the latest stamp of the rows the bases take (an event of a
// kind they sign with a social security, FGTS or PIS incidence; a row
// without one, such as a receipt's net the payroll discounts or a total,
// changes no base, whenever it was written) and whether some event bears a
// social security base of a category the bases take.
std::string SqlResultados() {
  // The first half reads the periods' own events, the second the termination events of periods of
  // type 60 or 61. The second half returns a fixed 0 as COMBASE, so a termination row can be
  // reported as recorded later but never as lacking a base. GRAVADO is null when no event of the
  // group qualifies, which Carimbo turns into 0. DaEmpresa reads the columns by position, so both
  // halves must keep the same order.
  return "SELECT P.CODIGOPERCALCULO, CE.CODIGOFUNCCONTR,\n"
         "       MAX(CASE WHEN E.TIPOEVENTO IN (1, 2, 3, 5, 6) AND (E.INCIDESOCIALCP <> 0 OR "
         "E.INCIDESOCIALFGTS <> 0 OR E.CODINCPISPASEP <> '00') THEN CE.DATAHORALCTO END) AS GRAVADO,\n"
         "       SUM(CASE WHEN CE.VALOREVENTO <> 0 AND E.INCIDESOCIALCP <> 0 AND FC.CATEGESOCIAL IN (" +
         std::string(Sql::CategoriasINSS()) +
         ") THEN 1 ELSE 0 END) AS COMBASE\n"
         "  FROM PERIODOCALCULO P\n"
         "  JOIN CALCULOEVENTO CE ON CE.CODIGOEMPRESA = P.CODIGOEMPRESA AND CE.CODIGOPERCALCULO = "
         "P.CODIGOPERCALCULO\n"
         "  LEFT JOIN EVENTO E ON E.CODIGOEVENTO = CE.CODIGOEVENTO\n"
         "  LEFT JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = CE.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = "
         "CE.CODIGOFUNCCONTR\n"
         " WHERE P.CODIGOEMPRESA = :E AND P.COMPET = :C AND " +
         Sql::CondicaoPeriodoDasBases("P.") +
         "\n GROUP BY P.CODIGOPERCALCULO, CE.CODIGOFUNCCONTR\n"
         "UNION ALL\n"
         "SELECT P.CODIGOPERCALCULO, R.CODIGOFUNCCONTR, MAX(RE.DATAHORALCTO), 0\n"
         "  FROM PERIODOCALCULO P\n"
         "  JOIN RESCISAO R ON " +
         TnMoxSQLCalculoPatronaleSocialDebitos::CondicaoRescisaoDoPeriodo("R.", "P.") +
         "\n"
         "  JOIN RESCISAOEVENTO RE ON RE.CODIGOEMPRESA = R.CODIGOEMPRESA AND RE.CODIGOFUNCCONTR = "
         "R.CODIGOFUNCCONTR\n"
         "   AND RE.COMPLEMENTAR = R.COMPLEMENTAR\n"
         " WHERE P.CODIGOEMPRESA = :E AND P.COMPET = :C AND P.CODIGOTIPOCALC IN (60, 61)\n"
         " GROUP BY P.CODIGOPERCALCULO, R.CODIGOFUNCCONTR";
}

// The stored bases and charges of the competence per period and contract,
// their earliest stamp, and whether the results they were made from are
// still recorded (the period's events, or a termination period's
// terminations of the contract).
std::string SqlEncargos() {
  // Both EXISTS tests depend only on the group's period and contract, so the MAX merely makes the
  // flag legal beside GROUP BY. MIN skips null stamps, so GRAVADO is null only when no row of the
  // group has one. The column order matters here too, as DaEmpresa reads by position.
  return "SELECT X.CODIGOPERCALCULO, X.CODIGOFUNCCONTR, MIN(X.DATAHORALCTO) AS GRAVADO,\n"
         "       MAX(CASE WHEN EXISTS (SELECT 1 FROM CALCULOEVENTO CE WHERE CE.CODIGOEMPRESA = :E\n"
         "                          AND CE.CODIGOPERCALCULO = X.CODIGOPERCALCULO\n"
         "                          AND CE.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR)\n"
         "                  OR EXISTS (SELECT 1 FROM PERIODOCALCULO P JOIN RESCISAO R ON " +
         TnMoxSQLCalculoPatronaleSocialDebitos::CondicaoRescisaoDoPeriodo("R.", "P.") +
         "\n"
         "                              JOIN RESCISAOEVENTO RE ON RE.CODIGOEMPRESA = R.CODIGOEMPRESA\n"
         "                               AND RE.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR\n"
         "                               AND RE.COMPLEMENTAR = R.COMPLEMENTAR\n"
         "                             WHERE P.CODIGOEMPRESA = :E AND P.CODIGOPERCALCULO = "
         "X.CODIGOPERCALCULO\n"
         "                               AND P.CODIGOTIPOCALC IN (60, 61)\n"
         "                               AND R.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR)\n"
         "                THEN 1 ELSE 0 END) AS TEMRESULTADO\n"
         "  FROM (SELECT CODIGOPERCALCULO, CODIGOFUNCCONTR, DATAHORALCTO FROM CALCULOESOCIAL\n"
         "         WHERE CODIGOEMPRESA = :E AND COMPETPERAPUR = :C\n"
         "        UNION ALL\n"
         "        SELECT CODIGOPERCALCULO, CODIGOFUNCCONTR, DATAHORALCTO FROM CALCULOENCARGOS\n"
         "         WHERE CODIGOEMPRESA = :E AND COMPETPERAPUR = :C) X\n"
         " GROUP BY X.CODIGOPERCALCULO, X.CODIGOFUNCCONTR";
}

// The terminations' FGTS bases and charges of the competence per contract
// and complementary number: their earliest stamp and whether the
// termination still exists with its events.
const char* const kSqlEncargosRescisao =
    "SELECT X.CODIGOFUNCCONTR, X.COMPLEMENTAR, MIN(X.DATAHORALCTO) AS GRAVADO,\n"
    "       MAX(CASE WHEN EXISTS (SELECT 1 FROM RESCISAO R JOIN RESCISAOEVENTO RE\n"
    "                               ON RE.CODIGOEMPRESA = R.CODIGOEMPRESA AND RE.CODIGOFUNCCONTR = "
    "R.CODIGOFUNCCONTR\n"
    "                              AND RE.COMPLEMENTAR = R.COMPLEMENTAR\n"
    "                            WHERE R.CODIGOEMPRESA = :E AND R.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR\n"
    "                              AND R.COMPLEMENTAR = X.COMPLEMENTAR)\n"
    "                THEN 1 ELSE 0 END) AS TEMRESULTADO\n"
    "  FROM (SELECT CODIGOFUNCCONTR, COMPLEMENTAR, DATAHORALCTO FROM CALCULORESCISAOESOCIAL\n"
    "         WHERE CODIGOEMPRESA = :E AND COMPETPERAPUR = :C\n"
    "        UNION ALL\n"
    "        SELECT CODIGOFUNCCONTR, COMPLEMENTAR, DATAHORALCTO FROM CALCULORESCISAOENCARGOS\n"
    "         WHERE CODIGOEMPRESA = :E AND COMPETPERAPUR = :C) X\n"
    " GROUP BY X.CODIGOFUNCCONTR, X.COMPLEMENTAR";

// One line per period and finding, its contracts in order.
class TMotivos {
 public:
  // The set drops a contract added twice for the same finding, as when both halves of
  // SqlResultados report it, and keeps the contracts ascending.
  void Add(int periodo, int ordem, int contrato) { linhas_[{periodo, ordem}].insert(contrato); }
  template <class F>
  void Escrever(std::vector<std::string>& saida, F&& frase) const {
    // The map key is (period, finding), so lines come out by period and, within a period, in the
    // numeric order of the finding codes. Period 3 with findings 2 and 1 followed by period 5 with
    // finding 1 gives (3,1), (3,2), (5,1).
    for (const auto& [chave, contratos] : linhas_)
      saida.push_back(frase(chave.first, chave.second, std::vector<int>(contratos.begin(), contratos.end())));
  }

 private:
  std::map<std::pair<int, int>, std::set<int>> linhas_;
};

// The numbers are also the sort order of the lines within a period, so renumbering them reorders
// the message.
enum { kDepois = 1, kSemResultado = 2, kSemBase = 3 };

// Gathers the charges per contract, checks every result row against them, then writes the reasons
// in a fixed order: period findings, withdrawn terminations, refused events. An empty Motivos
// means nothing was found, and that is how the caller decides whether to keep the company.
TnEncargosDesatualizados DaEmpresa(int empresa, pl::TDateTime compet) {
  TnEncargosDesatualizados r;
  r.Empresa = empresa;
  r.Compet = pl::StartOfTheMonth(compet);
  const std::map<int, TPeriodo> periodos = Periodos(empresa);
  const pl::TParams p = Parametros(empresa, compet);

  // Each contract's charges: the earliest stamp, and whether it has any.
  std::map<int, pl::TDateTime> encargoDoContrato;
  // Kept apart from the stamps because a contract may have charge rows without any stamp. Such a
  // contract cannot be compared by time, but it must not be reported as never based either.
  std::set<int> comEncargos;
  TMotivos motivos;
  auto encargos = pl::ExecutarSQL(SqlEncargos(), p);
  for (encargos->First(); !encargos->Eof(); encargos->Next()) {
    const int periodo = encargos->Fields(0)->AsInteger();
    const int contrato = encargos->Fields(1)->AsInteger();
    comEncargos.insert(contrato);
    // A missing stamp is left out; taken as 0 it would become the earliest one and make every
    // stamped result of the contract look newer.
    if (const pl::TDateTime g = Carimbo(*encargos->Fields(2)); g > 0) {
      // emplace leaves an existing entry alone, so the next line lowers it by hand. The minimum
      // runs across all periods of the contract: charges stamped 10:00 in one period and 09:30 in
      // another leave 09:30, and a result written at 09:45 in either period is then reported.
      auto [it, novo] = encargoDoContrato.emplace(contrato, g);
      if (!novo && g < it->second) it->second = g;
    }
    // The charges are still stored, but neither period events nor termination events remain for
    // this period and contract.
    if (encargos->Fields(3)->AsInteger() == 0) motivos.Add(periodo, kSemResultado, contrato);
  }
  // These rows carry no period code, so they cannot go through TMotivos and are worded separately
  // further down.
  std::vector<std::pair<int, int>> rescisoesRetiradas;  // contract, complementary number
  auto rescisoes = pl::ExecutarSQL(kSqlEncargosRescisao, p);
  for (rescisoes->First(); !rescisoes->Eof(); rescisoes->Next()) {
    const int contrato = rescisoes->Fields(0)->AsInteger();
    comEncargos.insert(contrato);
    // Termination stamps enter the same map as the period charges, so an old termination charge
    // can lower the limit that the contract's monthly results are held to.
    if (const pl::TDateTime g = Carimbo(*rescisoes->Fields(2)); g > 0) {
      auto [it, novo] = encargoDoContrato.emplace(contrato, g);
      if (!novo && g < it->second) it->second = g;
    }
    if (rescisoes->Fields(3)->AsInteger() == 0)
      rescisoesRetiradas.emplace_back(contrato, rescisoes->Fields(1)->AsInteger());
  }

  // Results recorded after the charges of their contract, or never based.
  auto resultados = pl::ExecutarSQL(SqlResultados(), p);
  for (resultados->First(); !resultados->Eof(); resultados->Next()) {
    const int periodo = resultados->Fields(0)->AsInteger();
    const int contrato = resultados->Fields(1)->AsInteger();
    const pl::TDateTime gravado = Carimbo(*resultados->Fields(2));
    // The lookup is by contract alone, whatever the period of the result. The two findings below
    // exclude each other: a contract with a stamp here is also in comEncargos, so it can be late
    // or unbased but not both. The tolerance is a fraction of a day, hence the division by 86400
    // seconds.
    const auto e = encargoDoContrato.find(contrato);
    // A tenth of a millisecond: the stamps' own grain.
    if (gravado > 0 && e != encargoDoContrato.end() && gravado > e->second + 1e-4 / 86400.0)
      motivos.Add(periodo, kDepois, contrato);
    else if (resultados->Fields(3)->AsInteger() > 0 && comEncargos.count(contrato) == 0)
      motivos.Add(periodo, kSemBase, contrato);
  }

  // Runs once per (period, finding) pair; periodos is captured by reference and only has to
  // outlive this call.
  motivos.Escrever(r.Motivos, [&](int periodo, int ordem, const std::vector<int>& contratos) {
    const std::string nome = NomePeriodo(periodos, periodo);
    switch (ordem) {
      case kDepois:
        return nome + ": os resultados " + Contratos(contratos) +
               " foram gravados depois dos encargos patronais (o cálculo patronal eSocial não os tomou)";
      case kSemResultado:
        return nome + ": encargos patronais " + Contratos(contratos) +
               " sem os resultados de que foram feitos (o cálculo do período foi excluído, revertido ou "
               "refeito sem eles)";
      // Stands for kSemBase, the one remaining code that is added above.
      default:
        return nome + ": os resultados " + Contratos(contratos) +
               " têm eventos com base do INSS e nenhuma base do cálculo patronal eSocial";
    }
  });
  // A complementary number of 0 leaves the word out: (45, 0) reads "da rescisão do contrato 45",
  // while (45, 2) reads "da rescisão complementar 2 do contrato 45".
  for (const auto& [contrato, complementar] : rescisoesRetiradas)
    r.Motivos.push_back(
        "bases do FGTS da rescisão " +
        (complementar > 0 ? "complementar " + std::to_string(complementar) + " " : std::string()) +
        "do contrato " + std::to_string(contrato) + ", que não existe mais (a rescisão foi retirada)");

  // The employer step would refuse the competence as it stands.
  for (const TnEventoSemIncidencia& ev : EventosSemIncidencia(std::to_string(empresa), "", compet)) {
    // Set even when all stamps agree, so a competence can be reported for its events alone.
    // RecusaEncargosDesatualizados reads the flag to add the advice about the event register.
    r.EventosRecusados = true;
    r.Motivos.push_back("o evento " + std::to_string(ev.Codigo) + " (" + ev.Descricao +
                        ") tem valor calculado e o cadastro dele não tem " + ev.Falta +
                        ": o cálculo patronal eSocial recusa a competência");
  }
  return r;
}

}  // namespace

// Folds the query's rows, one per event and company, into one entry per event, then words what
// each event lacks. The wording waits for a second pass because a later company's row can still
// add a missing column.
std::vector<TnEventoSemIncidencia> EventosSemIncidencia(const std::string& empresas,
                                                        const std::string& contratos, pl::TDateTime compet) {
  std::vector<TnEventoSemIncidencia> r;
  const std::string filtroContratos =
      pl::Trim(contratos).empty()
          ? std::string()
          : pl::FilterInterval("X.CODIGOFUNCCONTR", pl::Trim(contratos), pl::tiNumeric, 0, true);
  const std::string lista = pl::Trim(empresas);
  // A blank company selection becomes a condition that is never true, so it finds nothing rather
  // than searching every company. A blank contract selection does the opposite and adds no
  // restriction.
  const std::string filtroEmpresas =
      lista.empty() ? "1 = 0" : pl::FilterInterval("X.CODIGOEMPRESA", lista, pl::tiNumeric, 0, false);
  auto q = pl::ExecutarSQL(pl::Format(Sql::GetSQLEventosSemIncidencia(), {filtroEmpresas, filtroContratos}),
                           pl::Variant::FromDate(pl::DateOf(pl::StartOfTheMonth(compet))));
  // Runs parallel to r: faltas[i] belongs to r[i], so both must grow together.
  struct TFaltas {
    bool Natureza = false, CP = false, FGTS = false, PIS = false;
  };
  std::vector<TFaltas> faltas;
  for (q->First(); !q->Eof(); q->Next()) {
    const int codigo = q->FieldByName("CODIGOEVENTO")->AsInteger();
    // Only the last entry is compared, so the rows of one event must arrive next to each other.
    // Rows (event 10, company 1), (10, 2), (11, 1) give two entries, the first with Empresas "1,
    // 2".
    if (r.empty() || r.back().Codigo != codigo) {
      TnEventoSemIncidencia novo;
      novo.Codigo = codigo;
      novo.Descricao = pl::Trim(q->FieldByName("DESCREVENTO")->AsString());
      r.push_back(std::move(novo));
      faltas.emplace_back();
    }
    TnEventoSemIncidencia& e = r.back();
    TFaltas& f = faltas.back();
    e.Empresas += (e.Empresas.empty() ? "" : ", ") + q->FieldByName("CODIGOEMPRESA")->AsString();
    // The flags accumulate over the companies: a column missing in one row stays marked whatever
    // the following rows say.
    f.Natureza = f.Natureza || q->FieldByName("SEMNATUREZA")->AsInteger() == 1;
    f.CP = f.CP || q->FieldByName("SEMCP")->AsInteger() == 1;
    f.FGTS = f.FGTS || q->FieldByName("SEMFGTS")->AsInteger() == 1;
    f.PIS = f.PIS || q->FieldByName("SEMPIS")->AsInteger() == 1;
  }
  for (std::size_t i = 0; i < r.size(); ++i) {
    const TFaltas& f = faltas[i];
    std::vector<std::string> itens;
    if (f.Natureza) itens.push_back("a natureza da rubrica (CODIGOEVENTOESOCIAL)");
    if (f.CP) itens.push_back("a incidência da contribuição previdenciária (INCIDESOCIALCP)");
    // After the first incidence named, "a do" stands for "a incidência do".
    const bool incidenciaAntes = f.CP;
    // With both CP and FGTS missing the text becomes "a incidência da contribuição previdenciária
    // (INCIDESOCIALCP) e a do FGTS (INCIDESOCIALFGTS) do eSocial"; with FGTS alone the noun has to
    // be written out.
    if (f.FGTS)
      itens.push_back(incidenciaAntes ? "a do FGTS (INCIDESOCIALFGTS)"
                                      : "a incidência do FGTS (INCIDESOCIALFGTS)");
    if (f.PIS)
      itens.push_back(incidenciaAntes || f.FGTS ? "a do PIS/PASEP (CODINCPISPASEP)"
                                                : "a incidência do PIS/PASEP (CODINCPISPASEP)");
    std::string texto;
    for (std::size_t k = 0; k < itens.size(); ++k)
      texto += (k == 0 ? "" : k + 1 == itens.size() ? " e " : ", ") + itens[k];
    // The suffix is added once and covers the whole list.
    r[i].Falta = texto + " do eSocial";
    r[i].Faltas = static_cast<int>(itens.size());
  }
  return r;
}

// Keeps the order of the given companies and returns only those with at least one reason, so an
// empty vector is the sign that readers may go on.
std::vector<TnEncargosDesatualizados> EncargosDesatualizados(const std::vector<int>& empresas,
                                                             pl::TDateTime compet) {
  std::vector<TnEncargosDesatualizados> r;
  std::set<int> vistas;
  // The configuration as the database holds it now.
  TnSingletonCursorCfgEmpresaMox::Limpar();
  for (int empresa : empresas) {
    // insert reports whether the number was new, so a repeated company is examined once and its
    // reasons are not listed twice. Zero and negative codes are skipped without an error.
    if (empresa <= 0 || !vistas.insert(empresa).second) continue;
    // Charges only a company of the eSocial employer calculation has.
    if (!TnSingletonCursorCfgEmpresaMox::UsarCalculoPatronaleSocial(empresa,
                                                                    pl::DateOf(pl::StartOfTheMonth(compet))))
      continue;
    TnEncargosDesatualizados d = DaEmpresa(empresa, compet);
    if (!d.Motivos.empty()) r.push_back(std::move(d));
  }
  return r;
}

// Builds one paragraph: the refusal, a sentence per company with its reasons separated by "; ",
// then what to run. An empty list returns before leitor is touched; otherwise leitor must not be
// empty, because substr(1) throws on an empty string.
std::string RecusaEncargosDesatualizados(const std::vector<TnEncargosDesatualizados>& d,
                                         const std::string& leitor) {
  if (d.empty()) return {};
  std::string t = leitor + " recusada: os encargos patronais gravados não são os dos resultados da folha.";
  bool eventos = false;
  std::string empresas;
  for (const TnEncargosDesatualizados& e : d) {
    const std::string compet = pl::FormatDateTime("mm/yyyy", e.Compet);
    t += " Empresa " + std::to_string(e.Empresa) + ", competência " + compet + ": ";
    for (std::size_t i = 0; i < e.Motivos.size(); ++i) t += (i ? "; " : "") + e.Motivos[i];
    t += ".";
    eventos = eventos || e.EventosRecusados;
    empresas += (empresas.empty() ? "" : ", ") + std::to_string(e.Empresa);
  }
  // Appears once, however many companies have refused events, since one flag is gathered over all
  // of them.
  if (eventos) t += " Informe no cadastro de cada evento nomeado o que falta.";
  // leitor opens the message as a subject and returns here in mid-sentence, so its first letter is
  // lowered: "A apuração" becomes "a apuração". Only the first byte is converted, which suits a
  // plain unaccented letter.
  t += " Rode o cálculo patronal eSocial da competência (TnMoxDPCalculoPatronaleSocial) da(s) empresa(s) " +
       empresas + ", ou calcule de novo os períodos nomeados, e depois " +
       pl::LowerCase(leitor.substr(0, 1)) + leitor.substr(1) + " de novo. Nada foi gravado.";
  return t;
}

// The thrown text ends by saying that nothing was recorded, so a caller has to run this check
// before its first write. It returns silently when no company has a reason.
void RecusarEncargosDesatualizados(const std::vector<int>& empresas, pl::TDateTime compet,
                                   const std::string& leitor) {
  const std::string recusa = RecusaEncargosDesatualizados(EncargosDesatualizados(empresas, compet), leitor);
  if (!recusa.empty()) throw pl::Exception(recusa);
}
