/*
 * Builds SQL text only; nothing here touches the database. The dates, the company, the receipt
 * number and the contract selection are turned into SQL literals once per method call. Two tables
 * of names then drive the work: one says how each table's rows reach the correct day, the other
 * which tables are emptied under the wrong day. The order matters: the merge reads the wrong
 * period's days before they are zeroed, and the copies read rows that the deletions then remove.
 * Stopping halfway leaves data under both days, which is why one transaction must hold the whole
 * list.
 */
#include "staffdesk/reduction-agreements/acquisition-periods/nmoxSQLAjustePeriodoAquis.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/SqlFiltros.h"

namespace staffdesk {

namespace {

// How a copy renumbers SEQ: not at all, by the table's sequence (one value
// per row), or by line numbers after the greatest of the contract.
enum class TnSeq { Manter, Sequencia, Numerar };

// One table's recipe for Copia. Colunas serves both as the INSERT list and as the source of the
// SELECT list, so a column missing from it is not carried to the new row. It stays empty for a
// table moved in place, whose rows keep their other columns as they are. Sequencia matters only
// with TnSeq::Sequencia. A flag left false means the column, if listed, is copied with its old
// value.
struct TnCopia {
  const char* Tabela;
  const char* Colunas;
  bool Copia;                 // false: moved in place
  bool Recibo;                // SEQRECIBOFERIAS takes R
  bool InicioFerias;          // DATAINICIALFERIAS takes the greatest under W
  TnSeq Seq = TnSeq::Manter;
  const char* Sequencia = "";
};

// RECIBOFERIAS comes first, so the receipts exist under the correct day before the rows that go
// with them are written; likewise PROGFERIAS precedes PROGFERIASDIASDESCON. Column names must be
// spelled exactly as Copia compares them (DATAINICIAL, SEQRECIBOFERIAS, DATAINICIALFERIAS, SEQ),
// or the old value is copied. A new column in one of the copied tables has to be added here as
// well, otherwise its content is lost when the old row is deleted.
const TnCopia kMover[] = {
    {"RECIBOFERIAS",
     "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQRECIBOFERIAS, DATAINICIALFERIAS, DATAFINALFERIAS, DATAABONO, "
     "PAGAADTO13, PAGAUMTERCO, PERCENTUALRECIBOFERIAS, DATAPGTO, DESCADTO, FORMAGERACAO, DIASDOBROFERIAS, "
     "DIASDOBROABONO, TIPORECIBO, DATARETORNOFERIAS, DATAAVISO, DATASOLICABONO, DIASABONO, CONCESSAOABONO, "
     "DIASFERIAS, DIASREMUN, DESCONTPARCELA, NUMEROPARCELA, COMPETINICIAL, DIASPREMIO, CODIGOUSUARIO, DESCPARVALE, "
     "DATAHORALCTO, DIASESTABILIDADE, DESCTAXASIND, ORIGEMDADO",
     true, true, true},
    {"FERIASEVDCTO",
     "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, DATAINICIAL, SEQRECIBOFERIAS, DATAINICIALFERIAS, SEQ, "
     "CODIGOPROFTIPOAULA, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO",
     true, true, true},
    {"CALCULOEVENTODIF",
     "CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, DATAINICIAL, DATAINICIALFERIAS, COMPLEMENTAR, "
     "CODIGOEVENTO, CODIGOEVENTOBASE, CODIGOPROFTIPOAULA, CODIGOCONVOCACAO, CODIGOTIPOCALC, SEQRECIBOINTERMITENTE, "
     "COMPET, BASEEVENTO, REFEREVENTO, VALOREVENTO, SEQRECIBOFERIAS, ORIGEMDADO",
     true, false, false, TnSeq::Sequencia, "GEN_SEQCALCULOEVENTODIF"},
    {"CALCULOFUNCPLANOSAUDE", "", false, true, false},
    {"CALCULOPENSAO", "", false, true, false},
    {"CALCULOPROF",
     "CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOTIPOCALC, SEQRECIBOINTERMITENTE, SEQRECIBOFERIAS, "
     "DATAINICIAL, DATAINICIALFERIAS, COMPLEMENTAR, RESILICAOSEQ, CODIGOCONVOCACAO, COMPET, CODIGOEVENTO, "
     "CODIGOPROFTIPOAULA, BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO",
     true, true, false, TnSeq::Sequencia, "GEN_SEQCALCULOPROF"},
    {"CALCULOPROFREINT",
     "CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, DATAINICIAL, DATAINICIALFERIAS, COMPLEMENTAR, "
     "RESILICAOSEQ, CODIGOCONVOCACAO, CODIGOTIPOCALC, SEQRECIBOINTERMITENTE, COMPET, CODIGOPROFTIPOAULA, "
     "CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO, SEQRECIBOFERIAS, ORIGEMDADO",
     true, false, false, TnSeq::Numerar},
    {"CALCULOPROFSIMUL",
     "CODIGOEMPRESA, CODIGOFUNCCONTR, SEQRECIBOFERIAS, DATAPGTORESC, DATARESC, SEQ, CODIGOPERCALCULO, DATAINICIAL, "
     "DATAINICIALFERIAS, COMPET, COMPLEMENTAR, RESILICAOSEQ, CODIGOEVENTO, CODIGOPROFTIPOAULA, BASEEVENTO, "
     "REFEREVENTO, VALOREVENTO, CODIGOCONVOCACAO, CODIGOTIPOCALC, SEQRECIBOINTERMITENTE, ORIGEMDADO",
     true, false, false, TnSeq::Numerar},
    {"DEBITOFOLHA", "", false, true, false},
    {"FERIASEVENTO",
     "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, CODIGOEVENTO, BASEEVENTO, "
     "REFEREVENTO, VALOREVENTO, ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO",
     true, true, false},
    {"FERIASMOVIM",
     "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQ, SEQRECIBOFERIAS, CODIGOEVENTO, "
     "REFEREVENTO, VALOREVENTO, CODIGOPROFTIPOAULA, ORIGEMDADO, CODIGOBENEF",
     true, true, false},
    {"HISTCALCULOMENSAL",
     "CODIGOEMPRESA, SEQ, CODIGOPERCALCULO, CODIGOFUNCCONTR, DATACARGO, DATAESCALA, DATALOCAL, DATASALARIO, "
     "CODIGOSINDDISSIDIO, CODIGOSIND, DATAFUNCSINDICATO, DATASINDCONVENCAO, DATASINDCONTRIB1, DATASINDCONTRIB2, "
     "DATASINDCONTRIB3, DATASINDCONTRIB4, DATASINDCONTRIB5, DATASINDCONTRIB6, DATAESCALAVALETRANSP, "
     "DATASINDNORMATIVO, DATAANUIDADEITEM, DATAASSIDUIDADEDETALHE, DATAFUNCEXCECAOQUEBRACAIXA, "
     "DATAQUEBRACAIXAEMPRESA, DATAFUNCADICIONAL, DATAANUIDADETEMPOSERVICO, DATATABELAINSS, DATAIRRF, DATAINICIAL, "
     "DATAINICIALFERIAS, SEQRECIBOFERIAS, DATAFAIXAREMUN, SEQFUNCSALARIO",
     true, true, true, TnSeq::Sequencia, "GENHISTCALCULOMENSAL"},
    {"IRRFFOLHA", "", false, true, false},
    {"MEMORIACALCULO",
     "CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOTIPOCALC, SEQRECIBOINTERMITENTE, DATAINICIAL, "
     "DATAINICIALFERIAS, COMPLEMENTAR, CODIGOCONVOCACAO, COMPET, CODIGOEVENTO, CODIGOPROFTIPOAULA, IDEVENTO, "
     "VALOREVENTO, DESCFORMULA, RESILICAOSEQ, SEQRECIBOFERIAS",
     true, true, false, TnSeq::Sequencia, "GEN_SEQMEMORIACALCULO"},
    {"RECIBOFERIASDIASDESCON", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, DATA",
     true, true, false},
    {"VALE",
     "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, CODIGOTIPOVALE, ORIGEMDADO, NUMERODCTO, VALORBRUTO, "
     "COMPETINICIAL, NUMEROPARCELA, DESCONTOIR, VALORLIQUIDO, DATAINICIAL, EMPRESTIMOGARANTIAFGTS, "
     "DATAINICIALFERIAS, MATRICULACONSIGNATARIAFGTS, SEQRECIBOFERIAS, NUMEROCONTRATOEMPRESTIMOFGTS",
     true, true, false, TnSeq::Numerar},
    {"PROGFERIAS",
     "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQRECIBOFERIAS, INICPROGFERIAS, FIMPROGFERIAS, CONCESSAOABONO, "
     "DIASFERIAS, DIASABONO, DATAABONO, PAGAADTO13, PAGAUMTERCO, DATARETORNOFERIAS, DATAPGTO, DESCADTO, "
     "DIASDOBROFERIAS, DIASDOBROABONO, DESCTAXASIND, COMPETINICIAL, DESCPARVALE, NUMEROPARCELA, DESCONTPARCELA",
     true, true, false},
    {"PROGFERIASDIASDESCON", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, INICPROGFERIAS, SEQRECIBOFERIAS, DATA",
     true, true, false},
    {"ADTOFERIAS",
     "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAADTO, VALORADTO, ORIGEMDADO, VALORIRRF, CODIGOEMPRESAFER, "
     "CODIGOFUNCCONTRFER, DATAINPERAQDCTO, SEQRECIBOFERIAS, DATAINICIALFERIAS",
     true, true, false},
};

// Runs roughly against the order of kMover: the day-by-day tables go before PROGFERIAS, and
// RECIBOFERIAS goes last, after the rows that go with it. Each table copied by kMover must be
// listed here, or its rows would stay under both days. DEBITOFOLHA is absent because it is moved
// in place, which leaves no rows under the wrong day.
const char* const kLimpar[] = {"CALCULOPROF",         "CALCULOPENSAO",          "CALCULOFUNCPLANOSAUDE",
                               "VALE",                "MEMORIACALCULO",         "IRRFFOLHA",
                               "CALCULOPROFSIMUL",    "CALCULOPROFREINT",       "ADTOFERIAS",
                               "PROGFERIASDIASDESCON", "RECIBOFERIASDIASDESCON", "HISTCALCULOMENSAL",
                               "FERIASMOVIM",         "FERIASEVENTO",           "PROGFERIAS",
                               "CALCULOEVENTODIF",    "FERIASEVDCTO",           "RECIBOFERIAS"};

// The values as SQL text: company, wrong day, correct day and receipt number, then the contract
// condition in three spellings. K is for the statement's own table, Ki for a subquery that names
// its table i, and KF for the contract table F in the payment limit.
struct TnLiterais {
  std::string E, W, C, R, K, Ki, KF;
};

// The last argument of FilterInterval is false because the statements here write their own AND
// before the condition, unlike filters that are appended straight to a WHERE clause.
TnLiterais Literais(const TnDadosAjustePeriodoAquis& d) {
  TnLiterais l;
  l.E = pl::ValorParaSQL(d.CodigoEmpresa);
  l.W = pl::DataParaSQL(d.DataIniErrada);
  l.C = pl::DataParaSQL(d.DataIniCorreta);
  l.R = pl::ValorParaSQL(d.SeqReciboFerias);
  // The selection is checked by FilterInterval: a typed text never changes
  // the statement.
  l.K = pl::FilterInterval("CODIGOFUNCCONTR", d.CodigoFuncContrato, pl::tiNumeric, 0, false);
  l.Ki = pl::FilterInterval("i.CODIGOFUNCCONTR", d.CodigoFuncContrato, pl::tiNumeric, 0, false);
  l.KF = pl::FilterInterval("F.CODIGOFUNCCONTR", d.CodigoFuncContrato, pl::tiNumeric, 0, false);
  // With no contract the statements would end in a bare AND, and without that condition they would
  // reach the whole company's rows. Each public method passes through here, so the exception comes
  // before a single statement is returned.
  if (l.K.empty()) throw pl::Exception("Informe o contrato do empregado.");
  return l;
}

// Cuts a column list at its commas and drops the blanks: "SEQ, DATA" gives SEQ and DATA. Whole
// names are needed because DATAINICIAL is also the beginning of DATAINICIALFERIAS, so a text
// replacement would damage the longer name. The last name has no comma after it and is added when
// the loop ends.
std::vector<std::string> Separar(const char* colunas) {
  std::vector<std::string> r;
  std::string atual;
  for (const char* p = colunas; *p; ++p) {
    if (*p == ',') {
      r.push_back(atual);
      atual.clear();
    } else if (*p != ' ') {
      atual += *p;
    }
  }
  if (!atual.empty()) r.push_back(atual);
  return r;
}

// Writes one statement for one table. The SELECT list is built from Colunas in its own order, so
// each value lines up with its column in the INSERT; a column that meets none of the cases below
// is selected by its name, unchanged.
std::string Copia(const TnCopia& t, const TnLiterais& l, pl::TTipoCon tipoCon) {
  const std::string tabela = t.Tabela;
  const std::string origem = " WHERE CODIGOEMPRESA = " + l.E + " AND DATAINICIAL = " + l.W + " AND " + l.K;
  // No new row is made, so the key columns other than these two, and the numbering, stay as they
  // were. This return comes before the column list is read, which is empty for such tables.
  if (!t.Copia) return "UPDATE " + tabela + " SET DATAINICIAL = " + l.C + ", SEQRECIBOFERIAS = " + l.R + origem;
  std::string select;
  for (const std::string& c : Separar(t.Colunas)) {
    std::string v = c;
    if (c == "DATAINICIAL") {
      v = l.C;
    } else if (c == "SEQRECIBOFERIAS" && t.Recibo) {
      v = l.R;
    } else if (c == "DATAINICIALFERIAS" && t.InicioFerias) {
      // The greatest start is looked up in the table being copied, under the wrong day, so its
      // rows all take the same date: starts of 2 May and 10 June both become 10 June. It still
      // finds them because the deletions come later.
      v = "(SELECT MAX(i.DATAINICIALFERIAS) FROM " + tabela + " i WHERE i.CODIGOEMPRESA = " + l.E +
          " AND i.DATAINICIAL = " + l.W + " AND " + l.Ki + ")";
    } else if (c == "SEQ" && t.Seq == TnSeq::Sequencia) {
      // One value of the sequence per row, as the calculation writes them:
      // it draws these numbers from the sequence, so one more than the
      // contract's greatest could be the very number its next run draws
      // for the contract, a key already taken.
      if (tipoCon == pl::TTipoCon::PostgreSQL) v = "nextval('" + std::string(t.Sequencia) + "')";
      else v = "NEXT VALUE FOR " + std::string(t.Sequencia);
    } else if (c == "SEQ" && t.Seq == TnSeq::Numerar) {
      // After the greatest number of the contract in any period (the rows
      // being copied included), in the order of their own numbers.
      v = "COALESCE((SELECT MAX(i.SEQ) FROM " + tabela + " i WHERE i.CODIGOEMPRESA = " + l.E + " AND " + l.Ki +
          "), 0) + ROW_NUMBER() OVER (ORDER BY SEQ)";
    }
    // For TnSeq::Numerar, take a contract whose greatest SEQ is 7 and whose rows 3 and 5 are being
    // copied: they become 8 and 9. With no number found the COALESCE starts from 0.
    select += (select.empty() ? "" : ", ") + v;
  }
  return "INSERT INTO " + tabela + " (" + t.Colunas + ") SELECT " + select + " FROM " + tabela + origem;
}

}  // namespace

// A single UPDATE on the correct period's row. If that row does not exist nothing is changed, so
// it must be there before the list is run.
std::string TnSQLAjustePeriodoAquis::SQLSomarDias(const TnDadosAjustePeriodoAquis& d) {
  const TnLiterais l = Literais(d);
  const std::string errado = " FROM PERIODOAQUIS i WHERE i.CODIGOEMPRESA = " + l.E + " AND i.DATAINICIAL = " + l.W +
                             " AND " + l.Ki + ")";
  // SUM gives null when the wrong period has no row or no recorded days; COALESCE turns that into
  // 0, so the correct period's own total is not wiped out by adding null.
  const std::string pagosW = "COALESCE((SELECT SUM(i.DIASJAPAGOS)" + errado + ", 0)";
  const std::string abonoW = "COALESCE((SELECT SUM(i.DIASABONO)" + errado + ", 0)";
  const std::string maxDias = "(select D.MaxDiasDireito from FuncContrato F, TipoContrato T, DireitoFerias D"
                              " WHERE F.CODIGOEMPRESA = " + l.E + " AND " + l.KF +
                              " and F.CodigoTipoContr = T.CodigoTipoContr and T.CodigoDirFerias = D.CodigoDirFerias)";
  // The limit from the merged totals: the correct period's days (as stored
  // before this statement) plus the wrong period's. Without a vacation-right
  // rule the stored limit stays.
  const std::string dias = "CAST(" + maxDias + " - (COALESCE(DIASABONO, 0) + " + abonoW +
                           " + COALESCE(DIASJAPAGOS, 0) + " + pagosW + ") - 30 AS INTEGER)";
  // The limit is DATAFINAL shifted by the right minus the merged days minus 30. With a right of
  // 30, 10 days already paid here, 5 under the wrong day and no DIASABONO, that is 30 - 15 - 30 =
  // -15, so 15 days before DATAFINAL.
  return "UPDATE PERIODOAQUIS SET DIASJAPAGOS = COALESCE(DIASJAPAGOS, 0) + " + pagosW +
         ", DIASABONO = COALESCE(DIASABONO, 0) + " + abonoW + ", DATALIMPGTO = COALESCE(CAST({TIMESTAMPADD(DAY, " +
         dias + ", DATAFINAL)} AS DATE), DATALIMPGTO) WHERE CODIGOEMPRESA = " + l.E + " AND " + l.K +
         " AND DATAINICIAL = " + l.C;
}

std::vector<std::string> TnSQLAjustePeriodoAquis::SQLMover(const TnDadosAjustePeriodoAquis& d) {
  const TnLiterais l = Literais(d);
  std::vector<std::string> r;
  for (const TnCopia& t : kMover) r.push_back(Copia(t, l, d.TipoCon));
  return r;
}

// Meant to run after SQLMover: on its own it deletes the wrong period's data without having
// carried it over.
std::vector<std::string> TnSQLAjustePeriodoAquis::SQLLimpar(const TnDadosAjustePeriodoAquis& d) {
  const TnLiterais l = Literais(d);
  std::vector<std::string> r;
  for (const char* t : kLimpar)
    r.push_back(pl::Format(std::string("Delete from ") + t + " where CODIGOEMPRESA = %0:s and DATAINICIAL = %1:s and %2:s ",
                           {l.E, l.W, l.K}));
  // The wrong period's row itself is kept, with its days at zero. The days now count in the
  // correct period, and a second run of the merge would add nothing.
  r.push_back(pl::Format("UPDATE PERIODOAQUIS SET DIASJAPAGOS = 0, DIASABONO = 0 WHERE CODIGOEMPRESA = %0:s and "
                         "DATAINICIAL = %1:s and %2:s",
                         {l.E, l.W, l.K}));
  return r;
}

// The two days must differ. Given the same day twice, the merge would double the period's days and
// the clearing would delete the very rows meant to be kept.
std::vector<std::string> TnSQLAjustePeriodoAquis::Todos(const TnDadosAjustePeriodoAquis& d) {
  std::vector<std::string> r{SQLSomarDias(d)};
  for (auto& s : SQLMover(d)) r.push_back(std::move(s));
  for (auto& s : SQLLimpar(d)) r.push_back(std::move(s));
  return r;
}

}  // namespace staffdesk
