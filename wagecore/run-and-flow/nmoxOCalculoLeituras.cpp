// What the run's results read, recorded with them: the months of the
// averages each contract's calculation used, the receipts and terminations
// a month shows, the advance and the 13th a month or a termination
// discounts, the month's payrolls a termination sums (one payment month, Lei
// 7.713/1988 art. 7 § 1), the person's other contract (one INSS ceiling,
// Lei 8.212/1991 art. 28 § 5, and one IRRF on the sum), and the contracts a
// monthly period left out for a dismissal. The stale results are named from
// the stored state once the run committed.
#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/CopiarTabelas.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/RegistroLeituras.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

pl::TDateTime Mes(pl::TDateTime d) { return d > 0 ? pl::DateOf(pl::StartOfTheMonth(d)) : 0; }
bool Mensal(int tipo) { return tipo >= tncfNormal && tipo <= 7; }
bool DecimoTerceiro(int tipo) { return tipo == tncfDecTerAdiant || tipo == tncfDecTerSal || tipo == 23; }

// The kinds whose results are read by others and read them: the month's
// payrolls, the advance, the 13th's instalments, vacation and terminations.
bool TipoComLeituras(int tipo) {
  return Mensal(tipo) || tipo == 8 || DecimoTerceiro(tipo) || tipo == tncfFerias || tipo == tncfFeriasColet ||
         tipo == tncfRescisao || tipo == tncfRescisaoCompl;
}

TnResultado DoPeriodo(int empresa, int contrato, int periodo) {
  TnResultado r;
  r.Tipo = TnTipoResultado::Periodo;
  r.Empresa = empresa;
  r.Contrato = contrato;
  r.Periodo = periodo;
  return r;
}

TnResultado DaRescisao(int empresa, int contrato, int complementar, int periodo = 0) {
  TnResultado r;
  r.Tipo = TnTipoResultado::Rescisao;
  r.Empresa = empresa;
  r.Contrato = contrato;
  r.Seq = complementar;
  r.Periodo = periodo;
  return r;
}

TnResultado DaFonte(const TnFonteAlterada& f) {
  TnResultado r;
  r.Empresa = f.Empresa;
  r.Contrato = f.Contrato;
  r.Periodo = f.Periodo;
  switch (f.Tipo) {
    case TnTipoFonte::ReciboFerias:
      r.Tipo = TnTipoResultado::Recibo;
      r.DataInicial = f.DataInicialPerAquis;
      r.DataInicialFerias = f.DataInicialFerias;
      r.Seq = f.SeqRecibo;
      break;
    case TnTipoFonte::Rescisao:
      r.Tipo = TnTipoResultado::Rescisao;
      r.Seq = f.Complementar;
      break;
    case TnTipoFonte::Periodo:
      r.Tipo = TnTipoResultado::Periodo;
      break;
  }
  return r;
}

// The last day a result reads for: its period's end or payment, the
// receipt's, the termination's (0: not known).
pl::TDateTime UltimoDiaDoResultado(TnEstadoResultados& e, const TnResultado& r) {
  pl::TDateTime ate = 0;
  if (const TnEstadoResultados::TPeriodo* p = e.Periodo(r.Empresa, r.Periodo)) ate = std::max(p->Fim, p->Pgto);
  if (r.Tipo == TnTipoResultado::Recibo)
    if (const TnEstadoResultados::TRecibo* x = e.ReciboDe(r)) ate = std::max({ate, x->Fim, x->Pgto});
  if (r.Tipo == TnTipoResultado::Rescisao)
    if (const TnEstadoResultados::TRescisao* x = e.RescisaoDe(r)) ate = std::max({ate, x->Data, x->Pgto});
  return ate > 0 ? pl::DateOf(ate) : 0;
}

// The kinds whose run reads the vouchers by the month: the instalments of
// the competence or of the period's dates, and the vouchers given in the
// payment's month.
bool ValesPorCompetencia(int tipo) { return tipo == 1 || tipo == 5 || tipo == 6 || tipo == 7 || tipo == 15; }

// What such a month reads of the contract's vouchers (VALE) or of their
// instalments (VALEPARCELA): those of an instalment of the competence or of
// the period's dates, and those given in the payment's month. A voucher
// discounted in another month is none of its reads.
TnConsultaLida ValesDoMes(const std::string& tabela, int empresa, int contrato,
                          const TnEstadoResultados::TPeriodo& p) {
  const pl::TDateTime de = pl::DateOf(std::min(p.Compet, p.Inicio)), ate = pl::DateOf(std::max(p.Compet, p.Fim));
  const pl::TDateTime pgto = p.Pgto > 0 ? p.Pgto : p.Fim;
  std::vector<pl::Variant> valores = {empresa, contrato, pl::Variant::FromDate(pl::StartOfTheMonth(pgto)),
                                      pl::Variant::FromDate(pl::DateOf(pl::EndOfTheMonth(pgto))),
                                      pl::Variant::FromDate(de), pl::Variant::FromDate(ate)};
  if (tabela == "VALEPARCELA")
    return {"SELECT * FROM VALEPARCELA WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND (DATAVALE BETWEEN :P "
            "AND :Q OR COMPET BETWEEN :I AND :D)",
            std::move(valores)};
  return {"SELECT * FROM VALE V WHERE V.CODIGOEMPRESA = :E AND V.CODIGOFUNCCONTR = :F AND (V.DATAVALE BETWEEN :P "
          "AND :Q OR EXISTS (SELECT 1 FROM VALEPARCELA VP WHERE VP.CODIGOEMPRESA = V.CODIGOEMPRESA AND "
          "VP.CODIGOFUNCCONTR = V.CODIGOFUNCCONTR AND VP.DATAVALE = V.DATAVALE AND VP.SEQ = V.SEQ AND VP.COMPET "
          "BETWEEN :I AND :D))",
          std::move(valores)};
}

// Of the contract's records only an event of one procedure takes a value
// from, those no event of the run's kind of calculation takes; and the rule
// tables the kind takes no value from.
std::set<std::string> SemEventoNoTipo(int tipo) {
  std::set<int> comEvento;
  auto ds = pl::ExecutarSQL(
      "SELECT DISTINCT E.CODIGOPROCED FROM EVENTO E JOIN EVENTOTIPOCALC T ON T.CODIGOEVENTO = E.CODIGOEVENTO "
      "WHERE T.CODIGOTIPOCALC = :T",
      pl::Variant(tipo));
  for (ds->First(); !ds->Eof(); ds->Next()) comEvento.insert(ds->Fields(0)->AsInteger());
  std::set<std::string> r;
  for (const TnTabelaLida& t : TabelasLidas()) {
    const int procedimento = ProcedimentoDoCadastro(t.Tabela);
    if (procedimento != 0 && comEvento.count(procedimento) == 0) r.insert(t.Tabela);
  }
  // The rule tables read by a code only some kinds take a value from: the
  // vacation days by the absences (CLT art. 130), the termination and the
  // vacation provisions; the dismissal cause, the termination and the
  // month that integrates it (its FGTS guide, the transfer's motive). Read
  // by the others for a notice or a check, they move none of their values.
  const bool rescisao = tipo == tncfRescisao || tipo == tncfRescisaoCompl;
  if (!rescisao && tipo != tncfProvisaoFerias && tipo != tncfProvisaoFeriasEmDias)
    r.insert({"DIREITOFERIAS", "DIRFERIASDET"});
  if (!rescisao && !Mensal(tipo)) r.insert("CAUSADEMISSAO");
  return r;
}

// What a monthly payroll reads of the contract's health plans and
// transport vouchers, as its cursors read them: the plans in force on the
// last day of the period's first month, their dependants and their
// expenses dated from the period's start to that day; the voucher scales
// touching the period's dates and the passes calculated for its
// competence. A record of other dates is none of its reads.
TnConsultaLida DoMesPorProcedimento(const std::string& tabela, int empresa, int contrato,
                                    const TnEstadoResultados::TPeriodo& p) {
  const pl::Variant inicio = pl::Variant::FromDate(pl::DateOf(p.Inicio));
  const pl::Variant fim = pl::Variant::FromDate(pl::DateOf(p.Fim));
  if (tabela == "FUNCESCALAVALETRANSP")
    return {"SELECT * FROM FUNCESCALAVALETRANSP WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND DATAINICIAL "
            "<= :D AND (DATAFINAL IS NULL OR DATAFINAL >= :I)",
            {empresa, contrato, fim, inicio}};
  if (tabela == "QTDEVTRANSPDET")
    return {"SELECT * FROM QTDEVTRANSPDET WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND COMPET = :C",
            {empresa, contrato, pl::Variant::FromDate(pl::DateOf(p.Compet))}};
  const pl::Variant fimDoMes = pl::Variant::FromDate(pl::DateOf(pl::EndOfTheMonth(p.Inicio)));
  const std::string emVigor = " P.DATAINICIAL <= :D AND (P.DATAFINAL IS NULL OR P.DATAFINAL >= :G)";
  if (tabela == "FUNCPLANOSAUDE")
    return {"SELECT * FROM FUNCPLANOSAUDE P WHERE P.CODIGOEMPRESA = :E AND P.CODIGOFUNCCONTR = :F AND" + emVigor,
            {empresa, contrato, fimDoMes, fimDoMes}};
  const std::string doPlano = " X WHERE X.CODIGOEMPRESA = :E AND X.CODIGOFUNCCONTR = :F AND EXISTS (SELECT 1 FROM "
                              "FUNCPLANOSAUDE P WHERE P.CODIGOEMPRESA = X.CODIGOEMPRESA AND P.CODIGOFUNCCONTR = "
                              "X.CODIGOFUNCCONTR AND P.CODIGOOUTEMP = X.CODIGOOUTEMP AND P.DATAINICIAL = "
                              "X.DATAINICIAL AND" +
                              emVigor + ")";
  if (tabela == "FUNCPLANOSAUDEDEPEND")
    return {"SELECT * FROM FUNCPLANOSAUDEDEPEND" + doPlano, {empresa, contrato, fimDoMes, fimDoMes}};
  return {"SELECT * FROM FUNCPLANOSAUDEDESPESA" + doPlano + " AND X.DATA BETWEEN :I AND :H",
          {empresa, contrato, fimDoMes, fimDoMes, inicio, fimDoMes}};
}

// A query of the company's rows a contract's result reads by its own keys:
// its person, its jobs, its schedules (their time tables and the holidays
// of their tables and of its establishments) and its unions, each key taken
// from the contract's records in force by the result's last day (`ate`, 0:
// not known) and the holidays from its first (`de`, 0: not known). None for
// a table read otherwise.
std::optional<TnConsultaLida> PelaChaveDoContrato(const std::string& tabela, int empresa, int contrato,
                                                  pl::TDateTime de, pl::TDateTime ate) {
  std::vector<pl::Variant> valores;
  int n = 0;
  // The contract's keys in one of its records, as a subquery (each use with
  // values of its own).
  auto doContrato = [&](const char* coluna, const char* registro, const char* data) {
    const std::string x = "X" + std::to_string(++n);
    std::string s = std::string("SELECT ") + x + "." + coluna + " FROM " + registro + " " + x + " WHERE " + x +
                    ".CODIGOEMPRESA = :E" + std::to_string(n) + " AND " + x + ".CODIGOFUNCCONTR = :F" +
                    std::to_string(n);
    valores.push_back(empresa);
    valores.push_back(contrato);
    if (data != nullptr && ate > 0) {
      s += " AND " + x + "." + data + " <= :D" + std::to_string(n);
      valores.push_back(pl::Variant::FromDate(ate));
    }
    return s;
  };
  auto horarios = [&] {
    return "SELECT H.CODIGOHORARIO FROM ESCALADETALHE H WHERE H.CODIGOESCALA IN (" +
           doContrato("CODIGOESCALA", "FUNCESCALA", "DATAINICIAL") + ")";
  };
  static const std::set<std::string> kDoSindicato = {
      "SINDICATO",        "SINDCONVENCAO",    "SINDCONTRIB",         "SINDNORMATIVO",         "SINDTEMPOTRAB",
      "SINDICATOANUIDADE", "SINDEXCECAOMEDIA", "SINDEXCECAOMEDIADET", "SINDEXCECAOMEDIAEVENTO"};
  // Of the job, the schedule, its time tables and the union, the columns the
  // calculation's cursors take, less the names and the job's CBO (read for
  // the notices alone): a description edited names nothing.
  static const std::map<std::string, std::string> kColunas = {
      {"CARGO", "T.CODIGOCARGO, T.CODIGOSELECAO, T.DATAINICIAL"},
      {"ESCALA", "T.CODIGOESCALA, T.CARGAHORMENSAL, T.CARGAHORSEMANAL, T.CARGAHORDIARIA, T.TABELAFERIADO, "
                 "T.CODIGOTABFERIADO, T.CODIGOSELECAO"},
      {"HORARIO", "T.CODIGOHORARIO, T.TIPOHORARIO, T.INTRAJORNADA, T.HORASINTRAJORDIURNA, T.HORASINTRAJORNOTURNA"},
      {"SINDICATO", "T.CODIGOSIND"}};
  const auto colunas = kColunas.find(tabela);
  const std::string lista = colunas == kColunas.end() ? std::string("T.*") : colunas->second;
  std::string texto;
  if (tabela == "FUNCPESSOA") {
    // What the calculation takes of the person: the age, the sex, the
    // schooling (a teacher's hour), the CPF (the person's other links).
    texto = "SELECT T.CODIGOFUNCPESSOA, T.DATANASC, T.SEXO, T.GRAUINSTR, T.CPFFUNC FROM FUNCPESSOA T WHERE "
            "T.CODIGOFUNCPESSOA IN (" +
            doContrato("CODIGOFUNCPESSOA", "FUNCCONTRATO", nullptr) + ")";
  } else if (tabela == "CARGO") {
    texto = "SELECT " + lista + " FROM CARGO T WHERE T.CODIGOCARGO IN (" +
            doContrato("CODIGOCARGO", "FUNCCARGO", "DATAINICIAL") + ")";
  } else if (tabela == "ESCALA" || tabela == "ESCALADETALHE") {
    texto = "SELECT " + lista + " FROM " + tabela + " T WHERE T.CODIGOESCALA IN (" +
            doContrato("CODIGOESCALA", "FUNCESCALA", "DATAINICIAL") + ")";
  } else if (tabela == "HORARIO" || tabela == "HORARIODETALHE") {
    texto = "SELECT " + lista + " FROM " + tabela + " T WHERE T.CODIGOHORARIO IN (" + horarios() + ")";
  } else if (tabela == "FERIADO") {
    // The holiday tables of its schedules and of its establishments.
    texto = "SELECT T.* FROM FERIADO T WHERE (T.CODIGOTABFERIADO IN (SELECT S.CODIGOTABFERIADO FROM ESCALA S WHERE "
            "S.CODIGOESCALA IN (" +
            doContrato("CODIGOESCALA", "FUNCESCALA", "DATAINICIAL") +
            ")) OR T.CODIGOTABFERIADO IN (SELECT B.CODIGOTABFERIADO FROM ESTAB B WHERE B.CODIGOEMPRESA = :E AND "
            "B.CODIGOESTAB IN (";
    valores.push_back(empresa);
    texto += doContrato("CODIGOESTAB", "FUNCLOCAL", "DATATRANSF") +
             ")) OR T.CODIGOTABFERIADO IN (SELECT C.CODIGOTABFERESCALA FROM CFGESTABMOX C WHERE C.CODIGOEMPRESA = :G "
             "AND C.CODIGOESTAB IN (";
    valores.push_back(empresa);
    texto += doContrato("CODIGOESTAB", "FUNCLOCAL", "DATATRANSF") + ")))";
    if (de > 0) {
      texto += " AND T.DATAFERIADO >= :I";
      valores.push_back(pl::Variant::FromDate(de));
    }
    if (ate > 0) {
      texto += " AND T.DATAFERIADO <= :A";
      valores.push_back(pl::Variant::FromDate(ate));
    }
  } else if (tabela == "DIREITOFERIAS" || tabela == "DIRFERIASDET") {
    // The vacation-right table of the contract's type: the days by the
    // absences, the most and the days of a twelfth (not its description).
    texto = std::string(tabela == "DIREITOFERIAS"
                            ? "SELECT T.CODIGODIRFERIAS, T.MAXDIASDIREITO, T.AVODIASFERIAS FROM DIREITOFERIAS T"
                            : "SELECT T.CODIGODIRFERIAS, T.DIASFALTAS, T.DIASDIREITO FROM DIRFERIASDET T") +
            " WHERE T.CODIGODIRFERIAS IN (SELECT C.CODIGODIRFERIAS FROM TIPOCONTRATO C WHERE C.CODIGOTIPOCONTR IN (" +
            doContrato("CODIGOTIPOCONTR", "FUNCCONTRATO", nullptr) + "))";
  } else if (tabela == "CAUSADEMISSAO") {
    // The causes of the contract's terminations dated by the result's last
    // day (a later one is none of a month's reads), by what moves the run's
    // values: whether the termination issues its own FGTS guide (its FGTS
    // and the fine's deposits) and the dismissal motive (a transfer's month).
    // The just cause and the notice and fine a cause gives only make the
    // run warn: the amounts come from the termination's row.
    texto = "SELECT T.CODIGOCAUSA, T.EMITEGRFC, T.CODIGOMOTIVODESLIG FROM CAUSADEMISSAO T WHERE T.CODIGOCAUSA IN (" +
            doContrato("CODIGOCAUSA", "RESCISAO", "DATARESC") + ")";
  } else if (tabela == "MOTIVO") {
    // The motives of the contract's salary, schedule, teacher and stability
    // rows dated by the result's last day, by their kind of alteration (a
    // reduction's or a suspension's rows the 13th and the provisions leave
    // out), not their description.
    texto = "SELECT T.CODIGOMOTIVO, T.TIPOALTERACAO FROM MOTIVO T WHERE T.CODIGOMOTIVO IN (";
    const char* const registros[] = {"FUNCSALARIO", "FUNCESCALA", "FUNCESCALAPROF", "FUNCCONTRATOPROF",
                                     "FUNCESTABIL"};
    for (const char* registro : registros)
      texto += std::string(registro == registros[0] ? "" : " UNION ") +
               doContrato("CODIGOMOTIVO", registro, "DATAINICIAL");
    texto += ")";
  } else if (tabela == "ANUIDADE" || tabela == "ANUIDADEHIST" || tabela == "ANUIDADEITEM" ||
             tabela.starts_with("FAIXAVALORADICIONAL")) {
    // The length-of-service tables the contract may take (the company's,
    // its unions' conventions', its own history's), by what gives the
    // annuity: the rules, the versions begun or in effect by the result's
    // last day and their bands (years, kind, percentage, limits), not the
    // description; and the additional-value bands by salary those tables
    // pay by, the same way.
    auto anuidades = [&](const std::string& codigo) {
      std::string r = "(";
      for (const char* coluna : {"CODIGOANUIDADE", "ANUIDADETEMPOSERVICO"}) {
        const std::string c = "C" + std::to_string(++n);
        r += std::string(r.size() > 1 ? " OR " : "") + codigo + " IN (SELECT " + c + "." + coluna +
             " FROM CFGEMPRESAMOX " + c + " WHERE " + c + ".CODIGOEMPRESA = :" + c + ")";
        valores.push_back(empresa);
      }
      for (const char* coluna : {"CODIGOANUIDADE", "ANUIDADETEMPOSERVICO"}) {
        const std::string c = "S" + std::to_string(++n);
        r += " OR " + codigo + " IN (SELECT " + c + "." + coluna + " FROM SINDCONVENCAO " + c + " WHERE " + c +
             ".CODIGOSIND IN (" + doContrato("CODIGOSIND", "FUNCSINDICATO", "DATAINICIAL") + "))";
      }
      for (const char* coluna : {"CODIGOANUIDADE", "CODIGOTEMPOSERVICO"})
        r += " OR " + codigo + " IN (" + doContrato(coluna, "FUNCHISTANUIDADE", "DATAINICIO") + ")";
      return r + ")";
    };
    const bool faixas = tabela.starts_with("FAIXAVALORADICIONAL");
    const std::string codigos =
        faixas ? "T.CODIGOFAIXASALARIO IN (SELECT A.CODIGOFAIXASALARIO FROM ANUIDADE A WHERE " +
                     anuidades("A.CODIGOANUIDADE") + ")"
               : anuidades("T.CODIGOANUIDADE");
    auto emVigor = [&](const std::string& h) {
      if (ate <= 0) return std::string();
      valores.push_back(pl::Variant::FromDate(ate));
      valores.push_back(pl::Variant::FromDate(ate));
      return " AND (" + h + ".DATAINICIAL <= :A OR " + h + ".DATAEFEITO <= :B)";
    };
    const std::string chave = faixas ? "CODIGOFAIXASALARIO" : "CODIGOANUIDADE";
    const std::string versoes = faixas ? "FAIXAVALORADICIONALHIST" : "ANUIDADEHIST";
    if (tabela == "FAIXAVALORADICIONAL")
      texto = "SELECT T.CODIGOFAIXASALARIO FROM FAIXAVALORADICIONAL T WHERE " + codigos;
    else if (tabela == "ANUIDADE")
      texto = "SELECT T.CODIGOANUIDADE, T.CONSANUIDADE, T.PAGARANUIDADE, T.TEMPOSERVICO, T.TIPOANUIDADE, "
              "T.PGTOHORISTA, T.CONSIDERAFAIXASALARIAL, T.CODIGOFAIXASALARIO, T.OPVLRFAIXASALANUIDADE, "
              "T.FATORMULTIPLICADOR FROM ANUIDADE T WHERE " +
              codigos;
    else if (tabela == versoes)
      texto = "SELECT T." + chave + ", T.DATAINICIAL, T.DATAEFEITO FROM " + versoes + " T WHERE " + codigos +
              emVigor("T");
    else if (ate > 0)
      texto = "SELECT T.* FROM " + tabela + " T WHERE " + codigos + " AND EXISTS (SELECT 1 FROM " + versoes +
              " H WHERE H." + chave + " = T." + chave + " AND H.DATAINICIAL = T.DATAINICIAL" + emVigor("H") + ")";
    else
      texto = "SELECT T.* FROM " + tabela + " T WHERE " + codigos;
  } else if (tabela == "EMPRESAANUIDADE") {
    // The company's annuity rule of the older method: each column is a rule.
    texto = "SELECT T.PERCANUIDADE, T.NUMEROANOS, T.TETOMAXIMOGRATIF, T.CONSIDANUIDADE, T.PERCANUIDADEOUTRA, "
            "T.NUMEROANOSOUTRA, T.REGRAENTREANUIDADES, T.TIPOANUIDADE FROM EMPRESAANUIDADE T WHERE T.CODIGOEMPRESA = "
            ":E";
    valores.push_back(empresa);
  } else if (tabela == "QUEBRACAIXAEMPRESA") {
    // The company's cashier's allowance rules in force in the result's
    // dates: the kind, the value and the ceilings, and the start of the row
    // the run stamps in its history (an end after them changes none).
    texto = "SELECT T.DATAINICIAL, T.TIPOQUEBRACAIXA, T.TETOMINIMO, T.VALORQUEBRA, T.TETOMAXIMO FROM "
            "QUEBRACAIXAEMPRESA T WHERE T.CODIGOEMPRESA = :E";
    valores.push_back(empresa);
    if (ate > 0) {
      texto += " AND T.DATAINICIAL <= :A";
      valores.push_back(pl::Variant::FromDate(ate));
    }
    if (de > 0) {
      texto += " AND (T.DATAFINAL IS NULL OR T.DATAFINAL >= :I)";
      valores.push_back(pl::Variant::FromDate(de));
    }
  } else if (kDoSindicato.count(tabela) != 0) {
    texto = "SELECT " + lista + " FROM " + tabela + " T WHERE T.CODIGOSIND IN (" +
            doContrato("CODIGOSIND", "FUNCSINDICATO", "DATAINICIAL") + ")";
  } else {
    return std::nullopt;
  }
  return TnConsultaLida{std::move(texto), std::move(valores)};
}

// Tables other results of the contract write and the result reads as they
// stood before its own competence: it writes into them itself.
bool LidaAteACompetencia(const std::string& tabela) { return tabela == "CALCCONTRSIND"; }

// What a result of competence `compet` read of the contract's union
// contributions: those due in earlier competences, each open or paid as it
// stood then. Its own competence's row and what it pays it writes itself; a
// later month's payment does not change what it found open.
TnConsultaLida AteACompetencia(const std::string& tabela, int empresa, int contrato, pl::TDateTime compet) {
  const pl::Variant c = pl::Variant::FromDate(pl::DateOf(compet));
  return {"SELECT T.COMPET, CASE WHEN T.COMPETPGTO < :C THEN T.COMPETPGTO ELSE NULL END AS COMPETPGTO FROM " +
              tabela + " T WHERE T.CODIGOEMPRESA = :E AND T.CODIGOFUNCCONTR = :F AND T.COMPET < :D",
          {c, empresa, contrato, c}};
}

// The queries a run's contracts made, taken from its record.
struct TConsultasDaExecucao {
  // Each contract's queries, the statement and its values once.
  std::map<std::pair<int, int>, std::set<TnConsultaLida>> PorContrato;
  // The tables the run read for every contract at once, or beside others:
  // each contract's rows in them, as a whole (a change of any names it).
  // A row starting after the result's last day was in force for none of it:
  // rows are taken to that day by the table's first column of these.
  std::vector<std::pair<std::string, std::string>> PorInteiro;  // table, its date column ("": none)
  // The company's tables the run read, each contract's result by its keys.
  std::vector<std::string> PelaChave;
  // The tables read as they stood before the result's competence.
  std::vector<std::string> AteACompetencia;

  // What a result of the contract, read up to `ate` (0: not known), queried;
  // of a period (`doMes`), the vouchers as its kind reads them.
  std::vector<TnConsultaLida> Do(int empresa, int contrato, pl::TDateTime ate,
                                 const TnEstadoResultados::TPeriodo* doMes = nullptr,
                                 pl::TDateTime compet = 0) const {
    std::set<TnConsultaLida> suas;
    if (const auto it = PorContrato.find({empresa, contrato}); it != PorContrato.end()) suas = it->second;
    for (const std::string& t : AteACompetencia)
      if (compet > 0)
        suas.insert(::AteACompetencia(t, empresa, contrato, compet));
      else
        suas.insert(
            {"SELECT * FROM " + t + " WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F", {empresa, contrato}});
    for (const auto& [t, data] : PorInteiro) {
      const std::string texto = "SELECT * FROM " + t + " WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F";
      if (doMes != nullptr && (t == "VALE" || t == "VALEPARCELA") && ValesPorCompetencia(doMes->Tipo))
        suas.insert(ValesDoMes(t, empresa, contrato, *doMes));
      else if (doMes != nullptr && ProcedimentoDoCadastro(t) != 0 && ValesPorCompetencia(doMes->Tipo))
        suas.insert(DoMesPorProcedimento(t, empresa, contrato, *doMes));
      else if (data.empty() || ate <= 0)
        suas.insert({texto, {empresa, contrato}});
      else
        suas.insert({texto + " AND (" + data + " IS NULL OR " + data + " <= :D)",
                     {empresa, contrato, pl::Variant::FromDate(ate)}});
    }
    const pl::TDateTime de = doMes != nullptr ? pl::DateOf(std::min(doMes->Compet, doMes->Inicio)) : 0;
    for (const std::string& t : PelaChave)
      if (auto q = PelaChaveDoContrato(t, empresa, contrato, de, ate)) suas.insert(std::move(*q));
    return {suas.begin(), suas.end()};
  }
};

// The record closed: what it kept, without the tables in `semValor` (read,
// but no value of the run's results comes from them).
TConsultasDaExecucao ConsultasDaExecucao(std::shared_ptr<pl::TRegistroLeituras>& registro,
                                         const std::set<std::string>& semValor = {}) {
  TConsultasDaExecucao r;
  if (!registro) return r;
  auto semValorSo = [&](const std::vector<std::string>& tabelas) {
    return !semValor.empty() && !tabelas.empty() &&
           std::all_of(tabelas.begin(), tabelas.end(),
                       [&](const std::string& t) { return semValor.count(t) != 0; });
  };
  // The pensions' events go with the pensions read: the run reads a
  // contract's only when one of the run's pensions is paid by events, and a
  // receipt's or a termination's run reads them before its record opens
  // (the events' order, from every contract's).
  const char* const kPensao = "PENSAOJUD";
  const char* const kEventosDaPensao =
      "SELECT * FROM PENSAOJUDEV WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F";
  // A table read as it stood before the result's competence: its own
  // query, not the run's statement.
  auto ateACompetencia = [&](const std::string& t) {
    if (!LidaAteACompetencia(t)) return false;
    if (semValor.count(t) == 0 &&
        std::find(r.AteACompetencia.begin(), r.AteACompetencia.end(), t) == r.AteACompetencia.end())
      r.AteACompetencia.push_back(t);
    return true;
  };
  for (const pl::TLeituraSQL& l : registro->Leituras()) {
    if (semValorSo(l.Tabelas)) continue;
    bool sua = false;
    for (const std::string& t : l.Tabelas) sua = ateACompetencia(t) || sua;
    if (sua) continue;
    std::set<TnConsultaLida>& suas = r.PorContrato[{l.Empresa, l.Contrato}];
    suas.insert({l.Texto, l.Valores});
    if (std::find(l.Tabelas.begin(), l.Tabelas.end(), kPensao) != l.Tabelas.end())
      suas.insert({kEventosDaPensao, {l.Empresa, l.Contrato}});
  }
  std::set<std::string> tocadas = registro->Tocadas();
  if (tocadas.count(kPensao) != 0) tocadas.insert("PENSAOJUDEV");
  for (const std::string& t : tocadas) {
    if (ateACompetencia(t) || semValor.count(t) != 0) continue;
    if (PelaChaveDoContrato(t, 0, 0, 0, 0)) {
      r.PelaChave.push_back(t);
      continue;
    }
    if (!pl::TabelaTemColunas(t, {"CODIGOEMPRESA", "CODIGOFUNCCONTR"})) continue;
    std::string data;
    for (const char* coluna : {"DATAINICIAL", "DATAINICIO", "DATAAVPREVIO", "DATATRANSF", "DATAVALE",
                               "COMPETINICIAL", "COMPET", "DATA"})
      if (pl::TabelaTemColunas(t, {coluna})) {
        data = coluna;
        break;
      }
    r.PorInteiro.emplace_back(t, data);
  }
  registro.reset();
  return r;
}

}  // namespace

void TmoxOCalculo::GuardarMesesDeMedia(int empresa, int contrato) {
  const TCalculoContainer& c = *FContainer;
  // The events it looked up (a person of several bonds is calculated in two
  // passes: both count).
  std::map<int, int>& eventos = FEventosDosContratos[{empresa, contrato}];
  for (const auto& [evento, regras] : c.FEventosConsultados) {
    int& e = eventos.try_emplace(evento, regras).first->second;
    if (regras == 2 || (regras == 0 && e == 1)) e = regras;
  }
  if (c.FMediaAcumulada.empty()) return;
  std::set<pl::TDateTime>& meses = FMesesDeMedia[{empresa, contrato}];
  // Every average the contract's calculation made: the months of its window.
  for (const auto& [chave, media] : c.FMediaAcumulada) {
    if (!media || media->FCompetInicial <= 0 || media->FCompetFinal <= media->FCompetInicial) continue;
    pl::TDateTime m = Mes(media->FCompetInicial);
    for (int i = 0; m < media->FCompetFinal && i < 60; ++i, m = Mes(pl::IncMonth(m, 1))) meses.insert(m);
  }
}

std::vector<int> TmoxOCalculo::EmpresasDaExecucao() const {
  std::vector<int> r;
  auto ds = pl::ExecutarSQL("SELECT CODIGOEMPRESA FROM EMPRESA WHERE 1 = 1" +
                            pl::FilterInterval("CODIGOEMPRESA", FContainer->FEmpresas) + " ORDER BY 1");
  for (ds->First(); !ds->Eof(); ds->Next()) r.push_back(ds->Fields(0)->AsInteger());
  return r;
}

std::vector<TnResultado> TmoxOCalculo::LidosPeloResultado(TnEstadoResultados& e, const TnResultado& r) const {
  std::vector<TnResultado> lidos;
  const int emp = r.Empresa, k = r.Contrato;
  const auto& periodos = e.Periodos(emp);
  const std::vector<int> comResultado = e.PeriodosComResultado(emp, k);
  auto tem = [&](int p) { return std::binary_search(comResultado.begin(), comResultado.end(), p); };
  // The months of its averages, calculated or not yet.
  if (const auto it = FMesesDeMedia.find({emp, k}); it != FMesesDeMedia.end())
    for (const auto& [codigo, p] : periodos)
      if (Mensal(p.Tipo) && it->second.count(p.Compet) != 0) lidos.push_back(DoPeriodo(emp, k, codigo));

  // The payment month and the competence its taxes sum the person's other
  // contracts in.
  pl::TDateTime pgto = 0, inicio = 0;
  switch (r.Tipo) {
    case TnTipoResultado::Periodo: {
      const TnEstadoResultados::TPeriodo* p = e.Periodo(emp, r.Periodo);
      if (p == nullptr) break;
      pgto = p->Pgto;
      inicio = p->Inicio;
      if (Mensal(p->Tipo)) {
        // The receipts whose vacation touches the month (its share), and the
        // earlier months that show a share of them (the next share follows).
        for (const auto& rec : e.Recibos(emp)) {
          if (rec.Chave.Contrato != k || rec.TipoRecibo == 3 || rec.Chave.DataInicialFerias > p->Fim ||
              rec.Fim < p->Inicio)
            continue;
          lidos.push_back(rec.Chave);
          for (int q : e.PeriodosComParte(rec.Chave))
            if (const auto* pq = e.Periodo(emp, q); pq != nullptr && pq->Compet < p->Compet)
              lidos.push_back(DoPeriodo(emp, k, q));
        }
        // The termination the month integrates: by its date, a complement of
        // other amounts (kind 4) by its payment's.
        for (const auto& x : e.Rescisoes(emp)) {
          const pl::TDateTime d = x.Tipo == 4 ? x.Pgto : x.Data;
          if (x.Contrato == k && d >= p->Inicio && d <= p->Fim)
            lidos.push_back(DaRescisao(emp, k, x.Complementar));
        }
        // The month's advance it discounts; December, the 13th whose averages
        // it completes.
        for (const auto& [codigo, q] : periodos)
          if (tem(codigo) && ((q.Tipo == 8 && q.Compet == p->Compet) ||
                              (pl::MonthOf(p->Compet) == 12 && (q.Tipo == tncfDecTerSal || q.Tipo == 23) &&
                               pl::YearOf(q.Compet) == pl::YearOf(p->Compet))))
            lidos.push_back(DoPeriodo(emp, k, codigo));
      }
      // The second instalment discounts the first.
      if (p->Tipo == tncfDecTerSal || p->Tipo == 23)
        for (const auto& [codigo, q] : periodos)
          if (q.Tipo == tncfDecTerAdiant && pl::YearOf(q.Compet) == pl::YearOf(p->Compet) && tem(codigo))
            lidos.push_back(DoPeriodo(emp, k, codigo));
      break;
    }
    case TnTipoResultado::Recibo:
      for (const auto& rec : e.Recibos(emp))
        if (rec.Chave == r) {
          pgto = rec.Pgto;
          inicio = rec.Chave.DataInicialFerias;
        }
      break;
    case TnTipoResultado::Rescisao: {
      for (const auto& x : e.Rescisoes(emp))
        if (x.Contrato == k && x.Complementar == r.Seq) {
          pgto = x.Pgto;
          inicio = x.Data;
        }
      if (inicio <= 0) break;
      // The month's payrolls paid in its payment month, the 13th of its year
      // it discounts.
      for (const auto& [codigo, q] : periodos)
        if (tem(codigo) && ((pgto > 0 && Mes(q.Pgto) == Mes(pgto)) ||
                            (DecimoTerceiro(q.Tipo) && pl::YearOf(q.Compet) == pl::YearOf(inicio))))
          lidos.push_back(DoPeriodo(emp, k, codigo));
      // The vacation receipts of its month or paid with it.
      for (const auto& rec : e.Recibos(emp))
        if (rec.Chave.Contrato == k && rec.TipoRecibo != 3 && !e.Versao(rec.Chave).empty() &&
            ((Mes(rec.Chave.DataInicialFerias) <= Mes(inicio) && Mes(rec.Fim) >= Mes(inicio)) ||
             (pgto > 0 && Mes(rec.Pgto) == Mes(pgto))))
          lidos.push_back(rec.Chave);
      // A complement reads its termination and the complements before it (a
      // lower number), what they paid taken off its own.
      if (r.Seq > 0) {
        lidos.push_back(DaRescisao(emp, k, 0));
        for (const auto& x : e.Rescisoes(emp))
          if (x.Contrato == k && x.Complementar > 0 && x.Complementar < r.Seq)
            lidos.push_back(DaRescisao(emp, k, x.Complementar));
      }
      break;
    }
    case TnTipoResultado::ForaDoPeriodo:
    case TnTipoResultado::Provisao:
      return lidos;
  }
  // The monthly payrolls that calculated or paid the contract's union
  // contributions of earlier competences: what it found open comes from them.
  if (const TnEstadoResultados::TPeriodo* p = e.Periodo(emp, r.Periodo); p != nullptr && p->Compet > 0) {
    const pl::TDateTime compet = Mes(p->Compet);
    std::set<pl::TDateTime> meses;
    auto ds = pl::ExecutarSQL(
        "SELECT COMPET, COMPETPGTO FROM CALCCONTRSIND WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
        "COMPET < :C",
        pl::Variant({emp, k, pl::Variant::FromDate(pl::DateOf(compet))}));
    for (ds->First(); !ds->Eof(); ds->Next()) {
      meses.insert(Mes(ds->Fields(0)->AsDateTime()));
      if (!ds->Fields(1)->IsNull() && Mes(ds->Fields(1)->AsDateTime()) < compet)
        meses.insert(Mes(ds->Fields(1)->AsDateTime()));
    }
    for (const auto& [codigo, q] : periodos)
      if (q.Tipo == tncfNormal && codigo != r.Periodo && meses.count(Mes(q.Compet)) != 0)
        lidos.push_back(DoPeriodo(emp, k, codigo));
  }
  if (pgto <= 0 && inicio <= 0) return lidos;
  // The person's other contracts, as the calculation's cursors read them:
  // what they had recorded paid in the payment month or of the month.
  for (const auto& [eo, ko] : e.OutrosContratos(emp, k)) {
    for (int codigo : e.PeriodosComResultado(eo, ko)) {
      const auto* q = e.Periodo(eo, codigo);
      if (q != nullptr && q->Tipo != 6 &&
          ((pgto > 0 && Mes(q->Pgto) == Mes(pgto)) || q->Compet == Mes(inicio)))
        lidos.push_back(DoPeriodo(eo, ko, codigo));
    }
    for (const auto& rec : e.Recibos(eo))
      if (rec.Chave.Contrato == ko && rec.TipoRecibo != 3 && !e.Versao(rec.Chave).empty() &&
          ((pgto > 0 && Mes(rec.Pgto) == Mes(pgto)) || Mes(rec.Chave.DataInicialFerias) == Mes(inicio)))
        lidos.push_back(rec.Chave);
    for (const auto& x : e.Rescisoes(eo)) {
      const TnResultado t = DaRescisao(eo, ko, x.Complementar);
      if (x.Contrato == ko && !e.Versao(t).empty() &&
          ((pgto > 0 && Mes(x.Pgto) == Mes(pgto)) || Mes(x.Data) == Mes(inicio)))
        lidos.push_back(t);
    }
  }
  return lidos;
}

bool TmoxOCalculo::GravaLeituras() const {
  const TCalculoContainer& c = *FContainer;
  return c.FSimulado == tsNenhum && !c.FCalculandoProvisao && !c.FCalculandoResilicao &&
         !c.FCalculandoReciboFeriasResc && pl::nDMConexao() != nullptr && TipoComLeituras(FJanelaFontes.Tipo);
}

void TmoxOCalculo::AbrirConsultasDosContratos() {
  FConsultasDosContratos.reset();
  const TCalculoContainer& c = *FContainer;
  // Before the cursors open (they read for every contract of the run). A
  // provision records its own queries as the month's results do.
  if (c.FSimulado != tsNenhum || c.FCalculandoResilicao || c.FCalculandoReciboFeriasResc ||
      pl::nDMConexao() == nullptr || (!c.FCalculandoProvisao && !TipoComLeituras(c.FCodigoTipoCalc)))
    return;
  std::set<std::string> tabelas;
  for (const TnTabelaLida& t : TabelasLidas())
    if (std::string_view(t.Periodo) == "E" || std::string_view(t.Recibo) == "E" ||
        std::string_view(t.Rescisao) == "E")
      tabelas.insert(t.Tabela);
  FConsultasDosContratos = std::make_shared<pl::TRegistroLeituras>(std::move(tabelas));
}

void TmoxOCalculo::MarcarLeiturasDoContrato(int empresa, int contrato) {
  if (FContainer->FCodigoPerCalc > 0 && GravaLeituras())
    MarcarLeiturasPendentes(empresa, contrato, FContainer->FCodigoPerCalc);
}

void TmoxOCalculo::GravarLeiturasDaExecucao() {
  const pl::TPausaLeituras pausa;  // the record's own reads are none of the calculation's
  const TCalculoContainer& c = *FContainer;
  FEstadoResultados.reset();
  TConsultasDaExecucao consultas = ConsultasDaExecucao(
      FConsultasDosContratos,
      FConsultasDosContratos ? SemEventoNoTipo(c.FCodigoTipoCalc) : std::set<std::string>());
  if (!GravaLeituras()) return;
  // The marks of the contracts the run wrote go once their reads are
  // recorded (those it kept from failing keep theirs).
  std::vector<std::pair<int, int>> gravados;
  for (const auto& [empresa, contrato] : FContratosVistos)
    if (!ContratoNaoGravado(empresa, contrato)) gravados.emplace_back(empresa, contrato);
  if (c.FCodigoPerCalc > 0) DesmarcarLeiturasPendentes(gravados, c.FCodigoPerCalc);
  auto estado = std::make_shared<TnEstadoResultados>();
  if (c.FOpcoesFiltroImpostos != 0) {
    // A tax recalculation rewrites the taxes of results it does not
    // calculate (and of the person's other contract of the month, whose tax
    // rows take the sum): what they read stands as it was, so a stale one
    // stays on the list and a fresh one is still judged by what it read;
    // only their own digest follows the rows now stored.
    std::vector<TnResultado> escritos;
    for (const TnFonteAlterada& f : FontesAlteradasDaExecucao()) {
      if (f.Removida) continue;
      escritos.push_back(DaFonte(f));
      if (Mensal(FJanelaFontes.Tipo) && c.FCodigoPerCalc > 0)
        for (const auto& [eo, ko] : estado->OutrosContratos(f.Empresa, f.Contrato))
          if (eo == f.Empresa) escritos.push_back(DoPeriodo(eo, ko, c.FCodigoPerCalc));
    }
    SeguirVersao(*estado, escritos);
    FEstadoResultados = std::move(estado);
    return;
  }
  std::vector<TnLeiturasDoResultado> leituras;
  std::vector<TnResultado> removidos;
  std::set<std::pair<int, int>> comResultado;
  for (const TnFonteAlterada& f : FontesAlteradasDaExecucao()) {
    const TnResultado r = DaFonte(f);
    if (f.Removida) {
      removidos.push_back(r);
      continue;
    }
    comResultado.insert({f.Empresa, f.Contrato});
    leituras.push_back({r, LidosPeloResultado(*estado, r)});
    const TnEstadoResultados::TPeriodo* doMes =
        r.Tipo == TnTipoResultado::Periodo ? estado->Periodo(r.Empresa, r.Periodo) : nullptr;
    const TnEstadoResultados::TPeriodo* doPeriodo = estado->Periodo(r.Empresa, r.Periodo);
    leituras.back().Consultas = consultas.Do(f.Empresa, f.Contrato, UltimoDiaDoResultado(*estado, r), doMes,
                                             doPeriodo != nullptr ? Mes(doPeriodo->Compet) : 0);
    if (const auto it = FEventosDosContratos.find({f.Empresa, f.Contrato}); it != FEventosDosContratos.end())
      leituras.back().Eventos = it->second;
  }
  // A monthly payroll leaves out the contracts dismissed before its
  // period: each is a result of the period that read its dismissal (so
  // that the month is named when the dismissal is withdrawn or moved).
  if (Mensal(FJanelaFontes.Tipo) && c.FCodigoPerCalc > 0) {
    const std::string filtro = pl::FilterInterval("CODIGOFUNCCONTR", c.FFuncs);
    for (int empresa : EmpresasDaExecucao()) {
      const TnEstadoResultados::TPeriodo* p = estado->Periodo(empresa, c.FCodigoPerCalc);
      if (p == nullptr) continue;
      auto ds = pl::ExecutarSQL(
          "SELECT CODIGOFUNCCONTR FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E AND DATADEM >= :A AND DATADEM < "
          ":I" +
              filtro + " ORDER BY 1",
          pl::Variant({empresa, pl::Variant::FromDate(pl::IncMonth(p->Inicio, -12)),
                       pl::Variant::FromDate(p->Inicio)}));
      for (ds->First(); !ds->Eof(); ds->Next()) {
        const int contrato = ds->Fields(0)->AsInteger();
        if (comResultado.count({empresa, contrato}) != 0 || FContratosVistos.count({empresa, contrato}) != 0)
          continue;
        TnResultado fora = DoPeriodo(empresa, contrato, c.FCodigoPerCalc);
        fora.Tipo = TnTipoResultado::ForaDoPeriodo;
        leituras.push_back({fora, {}});
      }
    }
  }
  // The person's other contract in the month, left out of the run: its tax
  // rows take the sum, so the run may have written into them (its month's
  // results, its receipt or its termination of the run's step).
  std::vector<TnResultado> escritos;
  for (const TnLeiturasDoResultado& l : leituras) {
    const TnResultado& r = l.Resultado;
    if (r.Tipo == TnTipoResultado::ForaDoPeriodo) continue;
    const TnEstadoResultados::TOrdem ordem = estado->Ordem(r);
    auto doPasso = [&](const TnResultado& t) {
      const TnEstadoResultados::TOrdem o = estado->Ordem(t);
      return std::get<0>(o) == std::get<0>(ordem) && std::get<1>(o) == std::get<1>(ordem);
    };
    for (const auto& [eo, ko] : estado->OutrosContratos(r.Empresa, r.Contrato)) {
      if (eo != r.Empresa || comResultado.count({eo, ko}) != 0 || FContratosVistos.count({eo, ko}) != 0)
        continue;
      if (r.Tipo == TnTipoResultado::Periodo) {
        if (c.FCodigoPerCalc > 0 && r.Periodo == c.FCodigoPerCalc)
          escritos.push_back(DoPeriodo(eo, ko, r.Periodo));
      } else if (r.Tipo == TnTipoResultado::Recibo) {
        for (const auto& rec : estado->Recibos(eo))
          if (rec.Chave.Contrato == ko && rec.TipoRecibo != 3 && doPasso(rec.Chave))
            escritos.push_back(rec.Chave);
      } else {
        for (const auto& x : estado->Rescisoes(eo))
          if (x.Contrato == ko && x.Complementar == r.Seq && doPasso(DaRescisao(eo, ko, x.Complementar)))
            escritos.push_back(DaRescisao(eo, ko, x.Complementar));
      }
    }
  }
  RemoverLeituras(removidos);
  GravarLeituras(*estado, leituras);
  SeguirVersao(*estado, escritos);
  FEstadoResultados = std::move(estado);
}

void TmoxOCalculo::GravarLeiturasDaProvisao() {
  const TCalculoContainer& c = *FContainer;
  const pl::TPausaLeituras pausa;  // the record's own reads are none of the calculation's
  const int tipo = c.FCalculandoProvisaoFeriasEmDias ? tncfProvisaoFeriasEmDias
                   : c.FCodigoTipoCalc == tncfFerias ? tncfProvisaoFerias
                                                     : tncfProvisaoDecTer;
  std::set<std::string> semValor;
  if (FConsultasDosContratos && pl::nDMConexao() != nullptr) {
    semValor = SemEventoNoTipo(tipo);
    // A provision discounts no union contribution.
    semValor.insert("CALCCONTRSIND");
  }
  TConsultasDaExecucao consultas = ConsultasDaExecucao(FConsultasDosContratos, semValor);
  if (!c.FCalculandoProvisao || c.FSimulado != tsNenhum || pl::nDMConexao() == nullptr) return;
  // Rows no run writes again go first, in the month's transaction: a
  // contract left without any reads nothing any more.
  const std::set<std::pair<int, int>> semPeriodo =
      c.FCalculandoProvisaoFeriasEmDias ? RemoverProvisoesEmDiasSemPeriodo() : std::set<std::pair<int, int>>();
  auto estado = std::make_shared<TnEstadoResultados>();
  std::vector<TnLeiturasDoResultado> leituras;
  std::vector<TnResultado> semProvisao;
  for (const auto& [empresa, contrato] : semPeriodo) {
    if (FContratosVistos.count({empresa, contrato}) != 0) continue;
    TnResultado r;
    r.Tipo = TnTipoResultado::Provisao;
    r.Empresa = empresa;
    r.Contrato = contrato;
    r.Periodo = c.FCodigoPerCalc;
    r.DataInicial = Mes(c.FCompet);
    r.Seq = tipo;
    semProvisao.push_back(r);
  }
  for (const auto& [empresa, contrato] : FContratosVistos) {
    if (ContratoNaoGravado(empresa, contrato)) continue;
    TnResultado r;
    r.Tipo = TnTipoResultado::Provisao;
    r.Empresa = empresa;
    r.Contrato = contrato;
    r.Periodo = c.FCodigoPerCalc;
    r.DataInicial = Mes(c.FCompet);
    r.Seq = tipo;
    // A contract the run provisioned nothing for reads nothing any more.
    if (estado->Versao(r).empty())
      semProvisao.push_back(r);
    else
      leituras.push_back(
          {r, estado->DaProvisao(r),
           consultas.Do(empresa, contrato, UltimoDiaDoResultado(*estado, r), nullptr, Mes(c.FCompet)),
           FEventosDosContratos[{empresa, contrato}]});
  }
  // In the month's provision transaction (a save point of the caller's): a
  // failure here undoes the month to it, never the caller's own work.
  RemoverLeituras(semProvisao);
  GravarLeituras(*estado, leituras);
  FEstadoResultados = std::move(estado);
}
