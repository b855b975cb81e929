// The event histories of the record sheet: leaves, vacations, the
// termination, job stability, annotations, medical exams, CIPA mandates,
// dependants, insurance, and the union history with the union
// contributions of forms and terminations.
#include <cmath>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/recordsheets/FichaRegistroInterno.h"
#include "staffdesk/recordsheets/nMoxDPFichaRegistroBase.h"

using namespace pl;
using ficha::TnCampoFicha;

namespace {

using C = TnCampoFicha;
// Goes last in a layout row. A row that stops earlier leaves that member at its default, so a
// column shows up unless it ends with H. The rows are filled by position, so a hidden column
// without a label still needs its empty label and option texts.
constexpr bool H = true;  // hidden
// Pairs of stored code and printed word, split by ";". The query behind such a column must yield
// exactly 1 or 0, which is why the leave query turns its flags into integers with CASE.
constexpr const char* kSimNao = "1=Sim;0=Não";

// The leave query's columns carry these names one for one, because CopiarAfastamentos gives
// CopiarNovos no row callback. A field renamed here must be renamed in the query as well.
const C kAfastamento[] = {
    {"CodigoEmpresa", ftInteger, 0, false, "", "", H},
    {"CodigoEstab", ftInteger, 0, false, "", "", H},
    {"CodigoFuncContr", ftInteger, 0, false, "", "", H},
    {"DataTransf", ftDateTime, 0, false, "", "", H},
    {"DataAfast", ftDate, 0, false, "Data Afastamento"},
    {"DataTermino", ftDate, 0, false, "Data do Término"},
    {"CodigoSit", ftInteger, 0, false, "Situação"},
    {"DescrSit", ftString, 50, false, "Descrição"},
    {"PerdeFerias", ftInteger, 0, false, "Férias", kSimNao},
    {"Perde13", ftInteger, 0, false, "13°", kSimNao},
    {"PerdeDSR", ftInteger, 0, false, "DSR", kSimNao},
    {"DiasAfastamento", ftInteger, 0, false, "Dias Afast."},
};

// DataInicial and DataFinal bound the acquisition period; the Ferias and Abono pairs bound the
// days off and the sold days, which CopiarFerias works out. TipoRecibo is text although the
// receipt holds a code, because its option list gives words for the codes 1 to 6.
const C kFerias[] = {
    {"CodigoEmpresa", ftInteger, 0, false, "", "", H},
    {"CodigoEstab", ftInteger, 0, false, "", "", H},
    {"CodigoFuncContr", ftInteger, 0, false, "", "", H},
    {"DataTransf", ftDateTime, 0, false, "", "", H},
    {"DataInicial", ftDate, 0, false, "Inicio Per. Aquis."},
    {"DataFinal", ftDate, 0, false, "Fim Per. Aquis."},
    {"DataInicialFerias", ftDate, 0, false, "Início Gozo"},
    {"DataFinalFerias", ftDate, 0, false, "Final Gozo"},
    {"DiasFerias", ftBCD, 2, false, "Dias Férias"},
    {"DataInicialAbono", ftDate, 0, false, "Início Abono"},
    {"DataFinalAbono", ftDate, 0, false, "Final Abono"},
    {"DiasAbono", ftSmallint, 0, false, "Dias Abono"},
    {"TipoRecibo", ftString, 80, false, "Tipo Férias",
     "1=Normal;2=Coletiva;3=Rescisão;4=Faltas;5=Faltas na rescisão;6=Afastamento superior a 6 meses"},
    {"DiasFaltas", ftBCD, 0, false, "Dias Faltas"},
    {"DiasAfast", ftBCD, 0, false, "Dias Afastam."},
    {"DiasLicRem", ftBCD, 0, false, "Dias Lic. Remun."},
    {"DiasLicMatern", ftBCD, 0, false, "Dias Lic. Matern."},
    {"DiasServMilit", ftBCD, 0, false, "Dias Serv. Militar"},
    {"SitPeriodo", ftInteger, 0, false, "Sit. Período", "", H},
};

// DataFinalAviso has no column in the query: CarregarRescisao computes it from the notice date and
// the day counts. DiasAvReav and DataAvPrevio are aliases given in the query, so the names must
// agree in both places.
const C kRescisao[] = {
    {"CodigoEmpresa", ftInteger},
    {"CodigoEstab", ftInteger},
    {"DataResc", ftDateTime, 0, false, "", "", H},
    {"CodigoFuncContr", ftInteger},
    {"DataTransf", ftDateTime, 0, false, "", "", H},
    {"CodigoCausa", ftInteger},
    {"TipoRescisao", ftString, 90},
    {"DiasTrab", ftInteger},
    {"DiasAvInden", ftInteger},
    {"DiasAvReav", ftInteger},
    {"DataAvPrevio", ftDateTime},
    {"DiasAvisoTrab", ftInteger},
    {"InicioContagem", ftInteger},
    {"AvisoPrevio", ftString, 60},
    {"TipoAfastCAGED", ftInteger},
    {"DescrCausa", ftString, 100},
    {"DataFinalAviso", ftDateTime},
};

// CopiarEstabilidades fills each of these fields by name, DataFinal apart from the rest because it
// may be null.
const C kEstabilidade[] = {
    {"CodigoEmpresa", ftInteger, 0, false, "", "", H},
    {"CodigoEstab", ftInteger, 0, false, "", "", H},
    {"CodigoFuncContr", ftInteger, 0, false, "", "", H},
    {"DataTransf", ftDateTime, 0, false, "", "", H},
    {"DataInicial", ftDate, 0, false, "Data Inicial"},
    {"DataFinal", ftDate, 0, false, "Data Final"},
    {"CodigoEstabil", ftInteger, 0, false, "Estabilidade"},
    {"DescrEstabil", ftString, 50, false, "Descrição"},
};

// Seq tells apart annotations of one contract made on the same day and is part of the key in
// CopiarAnotacoes. Observ stays empty unless ImprimeOBS is set.
const C kAnotacao[] = {
    {"CodigoEmpresa", ftInteger, 0, false, "", "", H},
    {"CodigoEstab", ftInteger, 0, false, "", "", H},
    {"CodigoFuncContr", ftInteger, 0, false, "", "", H},
    {"DataTransf", ftDateTime, 0, false, "", "", H},
    {"DataAnot", ftDateTime, 0, false, "Data Anot."},
    {"CodigoAnot", ftInteger, 0, false, "Anotação"},
    {"DescrAnot", ftString, 100, false, "Descrição"},
    {"Observ", ftMemo, 0, false, "Observação", "", H},
    {"Seq", ftInteger, 0, false, "", "", H},
};

// The coded columns from ExameRSPPP to Responsavel are strings, so their values have to match the
// option keys as text, without padding. NomeResponsavel holds 70 characters, the length the query
// cuts the name to.
const C kExameMedico[] = {
    {"CodigoEmpresa", ftInteger, 0, false, "", "", H},
    {"CodigoEstab", ftInteger, 0, false, "", "", H},
    {"CodigoFuncContr", ftInteger, 0, false, "", "", H},
    {"CodigoExameMed", ftInteger, 0, false, "Exame"},
    {"DescrExameMed", ftString, 50, false, "Descrição Exame"},
    {"DataExame", ftDate, 0, false, "Data Exame"},
    {"DataTransf", ftDateTime, 0, false, "", "", H},
    {"DataRealizado", ftDate, 0, false, "Data Realizado"},
    {"CodigoOutEmpEmp", ftInteger, 0, false, "Código"},
    {"NomeOutEmp", ftString, 50, false, "Local Realizado"},
    {"CodigoNaturExame", ftInteger, 0, false, "Código"},
    {"DescrReduzNatur", ftString, 20, false, "Natureza Exame"},
    {"ExameRSPPP", ftString, 12, false, "Exame R/S - PPP", "R=R - Referencial;S=S - Seqüencial"},
    {"ResultExame", ftString, 10, false, "Resultado Exame", "1=Normal;2=Alterado"},
    {"AlterExame", ftString, 12, false, "Alteração Exame", "1=Estável;2=Agravamento"},
    {"OrigemExame", ftString, 16, false, "Origem Exame", "1=Ocupacional;2=Não Ocupacional"},
    {"Responsavel", ftString, 12, false, "Responsável", "1=Funcionário;2=Terceiro"},
    {"NomeResponsavel", ftString, 70, false, "Nome do Responsável"},
};

// Unlike the other event layouts it has neither CodigoEstab nor DataTransf: a mandate is filed by
// contract alone. Code that keys rows by establishment can't be used on this dataset.
const C kCipa[] = {
    {"CodigoEmpresa", ftInteger, 0, false, "", "", H},
    {"CodigoFuncContr", ftInteger, 0, false, "", "", H},
    {"CodigoCipa", ftSmallint, 0, false, "Membro"},
    {"DescrCipa", ftString, 70, false, "Descrição Membro"},
    {"DataInicial", ftDateTime, 0, false, "Data Inicial"},
    {"DataFinal", ftDateTime, 0, false, "Data Final"},
};

// The name field's name ends with a blank, as the printed templates name it.
const C kDependente[] = {
    {"CodigoEmpresa", ftInteger, 0, false, "", "", H},
    {"CodigoEstab", ftInteger, 0, false, "", "", H},
    {"CodigoFuncContr", ftInteger, 0, false, "", "", H},
    {"CodigoDepend", ftInteger, 0, false, "Dependente"},
    {"NomeDepend ", ftString, 100, false, "Descrição"},
    {"DataNasc", ftDate, 0, false, "Nascimento"},
    {"IDADELIMSALFAM", ftSmallint, 0, false, "Idade Lim. Sal. Fam."},
    {"IDADELIMIR", ftSmallint, 0, false, "Idade Lim. IR."},
    {"CPFDEPEND", ftString, 14, false, "CPF"},
    {"DataBaixa", ftDate, 0, false, "Data Baixa"},
    {"Parentesco", ftString, 225, false, "",
     "01=Filho/Filha;02=Cônjuge;03=Pai/Mãe;04=Avô/Avó;05=Bisavô/Bisavó;06=Sobrinho/Sobrinha;07=Tio/Tia;"
     "08=Neto/Neta;09=Sogro/Sogra;10=Genro/Nora;11=Enteado/Enteada;12=Irmão/Irmã;13=Filho(a) Adotivo(a);"
     "15=Menor Sob Tutela;14=Outros"},
};

// Filled by CopiarNovos without a row callback, so the names here and the columns of SqlSeguro
// must stay the same.
const C kSeguro[] = {
    {"CodigoEmpresa", ftInteger, 0, false, "", "", H},
    {"CodigoEstab", ftInteger, 0, false, "", "", H},
    {"CodigoFuncContr", ftInteger, 0, false, "", "", H},
    {"DataInicial", ftDate, 0, false, "Data Inicial"},
    {"CodigoSeguro", ftInteger, 0, false, "Codigo Seguro"},
    {"NomeSeguro", ftString, 100, false, "Descrição"},
    {"DataTransf", ftDateTime, 0, false, "", "", H},
};
// Same field names as kSeguro, since both are read by the query of SqlSeguro. They differ in that
// DataInicial is a date-time here and DataTransf is shown.
const C kSeguroProporcional[] = {
    {"CodigoEmpresa", ftInteger, 0, false, "", "", H},
    {"CodigoEstab", ftInteger, 0, false, "", "", H},
    {"CodigoFuncContr", ftInteger, 0, false, "", "", H},
    {"DataInicial", ftDateTime, 0, false, "Data Inicial"},
    {"CodigoSeguro", ftInteger, 0, false, "Codigo Seguro"},
    {"NomeSeguro", ftString, 100, false, "Descrição"},
    {"DataTransf", ftDateTime, 0, false, "Data Transf."},
};

// The query selects every field here under the same name, and the copy has no row callback. The
// Desc columns are yes/no flags kept as integers for kSimNao.
const C kSindicato[] = {
    {"CodigoEmpresa", ftInteger, 0, false, "", "", H},
    {"CodigoFuncContr", ftInteger, 0, false, "", "", H},
    {"CodigoSind", ftInteger, 0, false, "Código Sindicato"},
    {"NomeSind", ftString, 100, false, "Nome Sindicato"},
    {"DataInicial", ftDateTime, 0, false, "Data Inicial"},
    {"Sindicalizado", ftInteger, 0, false, "", kSimNao},
    {"DescMensSind", ftInteger, 0, false, "Desconta Mensalidade Sindical", kSimNao},
    {"DescCustConfed", ftInteger, 0, false, "Desconta Custeio Confederativo", kSimNao},
    {"DescTaxaAssist", ftInteger, 0, false, "Desconta Taxa Assistencial", kSimNao},
    {"DescontaRevSal", ftInteger, 0, false, "Desconta Taxa de Reversão Salarial", kSimNao},
    {"DescContribSind", ftInteger, 0, false, "Desconta Contribuição Sindical", kSimNao},
    {"MesContribSind", ftInteger, 0, false, "Mês Contribuição Sindical",
     "1=Janeiro;2=Fevereiro;3=Março;4=Abril;5=Maio;6=Junho;7=Julho;8=Agosto;9=Setembro;10=Outubro;"
     "11=Novembro;12=Dezembro"},
    {"CodigoEstab", ftInteger, 0, false, "", "", H},
    {"DataTransf", ftDateTime, 0, false, "", "", H},
};

// One row holds a whole competence, with an amount column for each contribution type. The five
// amount names are repeated in kColuna of CopiarValoresSindicais, which picks the column by type
// number, so a rename has to be made in both.
const C kValoresSindicais[] = {
    {"CodigoEmpresa", ftInteger, 0, false, "", "", H},
    {"CodigoEstab", ftInteger, 0, false, "", "", H},
    {"CodigoFuncContr", ftInteger, 0, false, "", "", H},
    {"DataTransf", ftDate, 0, false, "Data Trnsf.", "", H},
    {"Compet", ftDate, 0, false, "Competência"},
    {"CodigoSind", ftInteger, 0, false, "Código"},
    {"NomeSind", ftString, 50, false, "Sindicato"},
    {"Contribuicao", ftBCD, 2, false, "Contribuição"},
    {"Assistencial", ftBCD, 2},
    {"Confederativa", ftBCD, 2},
    {"Mensalidade", ftBCD, 2},
    {"TaxaRevSal", ftBCD, 2, false, "Taxa Rev. Sal."},
};

// "FROM FUNCCONTRATO FC JOIN <tabela> <alias> ON ... JOIN FUNCLOCAL FL ON <regra>"
std::string DoContrato(const char* tabela, const char* alias, const std::string& regra) {
  // A std::string is needed as the left operand further on: two plain char pointers can't be
  // joined with "+".
  const std::string a(alias);
  // The text begins and ends with a blank, so callers write their select list without a trailing
  // blank and go straight on with "JOIN". The regra is put in as it stands and may name only FC,
  // FL and the alias given here. Both joins are inner ones: an event without a contract or a
  // matching location row is not returned.
  return std::string(" FROM FUNCCONTRATO FC JOIN ") + tabela + " " + a + " ON " + a +
         ".CODIGOEMPRESA = FC.CODIGOEMPRESA AND " + a + ".CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR JOIN FUNCLOCAL FL ON " +
         regra + " ";
}

// A column's value, or the date-time 0 for a null date ("set from the column").
Variant DataOuZero(const TField& f) { return f.IsNull() ? Variant::FromDate(0) : f.AsVariant(); }

// A null goes over as the column's own null value; use DataOuZero where the date-time 0 is wanted
// instead. Both names must exist, as the fields are used without a check. The two names are
// separate because they can differ, as with "NomeDepend " and NomeDepend.
void Setar(TnClientDataSet& d, const char* destino, const TField& origem) {
  d.FieldByName(destino)->SetValue(origem.AsVariant());
}

}  // namespace

// Looks up the layout of an event dataset by name. The span points into the constant arrays above,
// which live as long as the program, so the caller may keep it.
std::span<const TnCampoFicha> ficha::LayoutEventos(std::string_view ds) {
  // A span instead of an array reference lets layouts of different lengths stand in one table.
  struct Par {
    const char* nome;
    std::span<const TnCampoFicha> campos;
  };
  // A new event dataset needs its layout array and a pair here; without the pair its name gets the
  // empty answer below.
  static const Par kPares[] = {
      {"cdsFuncAfastamento", kAfastamento},       {"cdsFuncFerias", kFerias},
      {"cdsFuncRescisao", kRescisao},             {"cdsFuncEstabilidade", kEstabilidade},
      {"cdsFuncAnotacao", kAnotacao},             {"cdsFuncExameMedico", kExameMedico},
      {"cdsFuncCipa", kCipa},                     {"cdsFuncDependente", kDependente},
      {"cdsFuncSeguro", kSeguro},                 {"cdsFuncSeguroProporcional", kSeguroProporcional},
      {"cdsFuncSindicato", kSindicato},           {"cdsValoresSindicais", kValoresSindicais},
  };
  // The comparison ignores case, so "CDSFUNCFERIAS" finds kFerias too.
  for (const Par& p : kPares)
    if (SameText(ds, p.nome)) return p.campos;
  // An unknown name is not an error here: the caller gets an empty span and has to test for it.
  return {};
}

// ---- leaves ---------------------------------------------------------------------------------------

namespace {

// The record sheet's leave query: the leave with what it costs (vacation,
// 13th-salary months, paid rest day: "1" yes), its situation, the days of a
// finished leave (both ends counted), and the contract's location rows.
std::string SqlFichaRegistroAfastamentos() {
  // A leave from 1 to 10 May differs by 9 days and gives 9 + 1 = 10; an open leave keeps null
  // instead of a count. A null cost flag falls into ELSE and becomes 0, so it reads "Não". The
  // join to SITUACAO is an inner one, so a leave whose situation code is not found there is left
  // out.
  return "SELECT A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.DATAAFAST, FL.CODIGOESTAB, FL.DATATRANSF, A.DATATERMINO, "
         "A.CODIGOSIT, S.DESCRSIT, CASE WHEN A.PERDEFERIAS = '1' THEN 1 ELSE 0 END AS PERDEFERIAS, "
         "CASE WHEN A.PERDE13 = '1' THEN 1 ELSE 0 END AS PERDE13, "
         "CASE WHEN A.PERDEDSR = '1' THEN 1 ELSE 0 END AS PERDEDSR, "
         "CASE WHEN A.DATATERMINO IS NULL THEN NULL ELSE "
         "{TIMESTAMPDIFF(DAY, A.DATAAFAST, A.DATATERMINO)} + 1 END AS DIASAFASTAMENTO" +
         DoContrato("AFASTAMENTO", "A", ficha::RegraLocalR1("A.DATAAFAST")) +
         "JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT %0:s ORDER BY A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, "
         "A.DATAAFAST, FL.CODIGOESTAB, FL.DATATRANSF";
}

}  // namespace

// Hands over the query and the copy step together; the copy runs as a callback so that it can read
// the rows the query delivered. TnMoxDPFichaRegistroRel overrides this method, so a change here
// doesn't by itself reach the portrait sheet.
void TnMoxFichaRegistroBase::CarregarAfastamentos() {
  CarregarHistorico(hiAfastamentos, cdsFuncAfastamento, MontarSQL(SqlFichaRegistroAfastamentos()),
                    [&] { CopiarAfastamentos(); }, true);
}

// The first key list names the leave, the second adds the establishment and the transfer date. One
// leave that matches two location rows has one key under the short list and two under the long
// one. The empty callback means that no field gets special treatment here.
void TnMoxFichaRegistroBase::CopiarAfastamentos() {
  CopiarNovos(cdsFuncAfastamento, {"CodigoEmpresa", "CodigoFuncContr", "DataAfast"},
              {"CodigoEmpresa", "CodigoFuncContr", "DataAfast", "CodigoEstab", "DataTransf"}, {}, false);
}

// ---- vacations ------------------------------------------------------------------------------------

void TnMoxFichaRegistroBase::CarregarFerias() {
  // Stands outside CarregarHistorico, so it has already run whatever that call decides about
  // hiFerias. The other loaders in this group have no such step.
  ficha::Preparar(cdsFuncFerias);
  // Takes only receipts with sequence 1. RF.DATAINICIAL is the start of the acquisition period and
  // serves to find its PERIODOAQUIS row, which supplies DATAFINAL and the absence counts; a
  // receipt without that period is not returned. The sort puts the establishment before the
  // contract, which fixes the order in which CopiarFerias meets the rows.
  CarregarHistorico(
      hiFerias, cdsFuncFerias,
      MontarSQL("SELECT RF.CODIGOEMPRESA, RF.CODIGOFUNCCONTR, RF.DATAINICIAL, RF.DATAINICIALFERIAS, "
                "RF.DATAFINALFERIAS, RF.DIASFERIAS, RF.DIASABONO, RF.TIPORECIBO, RF.DATAABONO, PA.DATAFINAL, "
                "PA.DIASFALTAS, PA.DIASAFAST, PA.DIASLICREM, PA.DIASLICMATERN, PA.DIASSERVMILIT, PA.SITPERIODO, "
                "FL.CODIGOESTAB, FL.DATATRANSF FROM FUNCCONTRATO FC JOIN RECIBOFERIAS RF ON RF.CODIGOEMPRESA = "
                "FC.CODIGOEMPRESA AND RF.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND RF.SEQRECIBOFERIAS = 1 "
                "JOIN PERIODOAQUIS PA ON PA.CODIGOEMPRESA = RF.CODIGOEMPRESA AND PA.CODIGOFUNCCONTR = "
                "RF.CODIGOFUNCCONTR AND PA.DATAINICIAL = RF.DATAINICIAL JOIN FUNCLOCAL FL ON " +
                ficha::RegraLocalR3() +
                " %0:s ORDER BY RF.CODIGOEMPRESA, FL.CODIGOESTAB, RF.CODIGOFUNCCONTR, FL.DATATRANSF, "
                "RF.DATAINICIAL, RF.DATAINICIALFERIAS"),
      [&] { CopiarFerias(); });
}

// Copies by hand instead of through CopiarNovos, because a repeated key is skipped only when
// SepararPorLocal() is true and because the days off have to be split from the sold days.
void TnMoxFichaRegistroBase::CopiarFerias() {
  TnClientDataSet& d = cdsFuncFerias;
  TnClientDataSet& o = *FDados;
  // Must come before the loop: ChaveNova is asked about each row and RegistrarChave is told of
  // each posted one, and keys of an earlier load must not count in this one.
  LimparChaves();
  {
    // Lives only to the end of this block, so it is gone before TraduzirCodigos works on the
    // dataset. Keep the block when moving code.
    ficha::TnSemIndice semIndice(d);
    // Reads the current row of the source, so its result belongs to this pass of the loop and
    // changes with o.Next().
    auto f = [&](const char* c) -> TField& { return *o.FieldByName(c); };
    // Null becomes 0, which the code below takes as "no date"; the test abono != 0 relies on that.
    auto data = [&](const char* c) { return f(c).IsNull() ? 0.0 : f(c).AsDateTime(); };
    for (o.First(); !o.Eof(); o.Next()) {
      // The interactive sheet lists every receipt row.
      if (!ChaveNova(d, {"CodigoEmpresa", "CodigoFuncContr", "DataInicial"},
                     {"CodigoEmpresa", "CodigoFuncContr", "DataInicial", "CodigoEstab", "DataTransf"}) &&
          SepararPorLocal())
        continue;
      // The row gets its values field by field from here to Post; what is not set stays null.
      d.Append();
      for (const char* c : {"CodigoEmpresa", "CodigoEstab", "CodigoFuncContr", "DataTransf"}) Setar(d, c, f(c));
      // A missing period date is stored as the date-time 0, not as null, so a test with IsNull on
      // the sheet's dataset won't find it.
      d.FieldByName("DataInicial")->SetValue(DataOuZero(f("DataInicial")));
      d.FieldByName("DataFinal")->SetValue(DataOuZero(f("DataFinal")));
      // Nulls count as 0 in the arithmetic only. The stored day counts are copied from the source
      // below and keep their null.
      const double diasFerias = f("DiasFerias").IsNull() ? 0 : f("DiasFerias").AsFloat();
      const double diasAbono = f("DiasAbono").IsNull() ? 0 : f("DiasAbono").AsFloat();
      const TDateTime abono = data("DataAbono");
      // All days were sold: with 0 days off and 10 sold days there is no rest period to print, so
      // both dates are blanked. The fraction is dropped first, so 0.5 days off counts as none.
      // With neither days off nor sold days the row takes the other branch and keeps its dates.
      if (std::trunc(diasFerias) == 0 && diasAbono > 0) {
        d.FieldByName("DataInicialFerias")->Clear();
        d.FieldByName("DataFinalFerias")->Clear();
      } else {
        // The receipt's two dates span days off and sold days together, so the sold part has to be
        // cut from one end. Without an abono date both go through unchanged.
        TDateTime inicio = data("DataInicialFerias"), fim = data("DataFinalFerias");
        if (abono != 0) {
          // The sold days come first (abono on the first day) or last.
          if (DateOf(abono) == DateOf(inicio)) {
            // Say 1 to 30 July with 20 days off and 10 sold days starting on 1 July: the rest
            // starts on 1 + 10 = 11 July and still ends on the 30th. The dates are compared
            // without their time, so an hour in either one doesn't matter.
            if (diasFerias != 0) inicio = inicio + diasAbono;
          } else {
            // With the same receipt and the sold days starting on 21 July, the rest ends the day
            // before, on the 20th, and still starts on the 1st.
            fim = abono - 1;
          }
        }
        // A null source date arrives here as 0 and is written as such; only the branch above
        // leaves these two fields blank.
        d.FieldByName("DataInicialFerias")->SetAsDateTime(inicio);
        d.FieldByName("DataFinalFerias")->SetAsDateTime(fim);
      }
      // DiasAbono is stored here as the receipt has it, whatever was done with the dates.
      for (const char* c : {"DiasFerias", "DiasAbono", "DiasFaltas", "DiasAfast", "DiasLicRem", "DiasLicMatern",
                            "DiasServMilit", "SitPeriodo"})
        Setar(d, c, f(c));
      // Copied as text because the layout's field is a string. With a null code the field is left
      // untouched.
      if (!f("TipoRecibo").IsNull()) d.FieldByName("TipoRecibo")->SetAsString(f("TipoRecibo").AsString());
      // The first sold day counts, hence the minus 1: 10 days from 21 July end on 21 + 10 - 1 = 30
      // July. Without sold days both fields stay null.
      if (diasAbono > 0) {
        d.FieldByName("DataInicialAbono")->SetAsDateTime(abono);
        d.FieldByName("DataFinalAbono")->SetAsDateTime(abono + diasAbono - 1);
      }
      d.Post();
      // Comes after Post, once the row's key fields are final. Moved before the ChaveNova test, it
      // would make a row look like a repeat of itself.
      RegistrarChave(d);
    }
  }
  // Runs once over the finished dataset, after the loop has written the raw codes.
  TraduzirCodigos(d);
}

// ---- termination ----------------------------------------------------------------------------------

void TnMoxFichaRegistroBase::CarregarRescisao() {
  // Only terminations of type 1 are printed here, while the union contributions also read the
  // other types. The cause is joined with an inner join, so a termination needs a known cause to
  // appear.
  CarregarHistorico(
      hiRescisao, cdsFuncRescisao,
      MontarSQL("SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.DATARESC, R.CODIGOCAUSA, R.TIPORESCISAO, R.DIASTRAB, "
                "R.DIASAVINDEN, R.DIASAVISOREAVIDO AS DIASAVREAV, R.DATAAVISOPREVIO AS DATAAVPREVIO, "
                "R.DIASAVISOTRAB, R.INICIOCONTAGEM, R.AVISOPREVIO, C.TIPOAFASTCAGED, C.DESCRCAUSA, FL.CODIGOESTAB, "
                "FL.DATATRANSF FROM FUNCCONTRATO FC JOIN RESCISAO R ON R.CODIGOEMPRESA = FC.CODIGOEMPRESA AND "
                "R.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND R.TIPORESCISAO = 1 JOIN CAUSADEMISSAO C ON "
                "C.CODIGOCAUSA = R.CODIGOCAUSA JOIN FUNCLOCAL FL ON " +
                ficha::RegraLocalR1("R.DATARESC") +
                " %0:s ORDER BY R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.DATARESC, FL.CODIGOESTAB"),
      [&] {
        // Passes a row callback because several fields are computed rather than copied: the cause
        // text, the notice days and the end of the notice.
        CopiarNovos(cdsFuncRescisao, {"CodigoEmpresa", "CodigoFuncContr", "DataResc"},
                    {"CodigoEmpresa", "CodigoFuncContr", "DataResc", "CodigoEstab", "DataTransf"},
                    [](TnClientDataSet& o, TnClientDataSet& d) {
                      auto f = [&](const char* c) -> TField& { return *o.FieldByName(c); };
                      // Null day counts become 0 so that they can be added up below.
                      auto inteiro = [&](const char* c) { return f(c).IsNull() ? 0 : f(c).AsInteger(); };
                      // DiasAvInden is missing from this list on purpose of the sum below: its
                      // value is chosen from two columns further on, and a plain copy would only
                      // be overwritten.
                      for (const char* c : {"CodigoEmpresa", "CodigoEstab", "CodigoFuncContr", "DataTransf",
                                            "CodigoCausa", "DiasTrab", "DiasAvReav", "DiasAvisoTrab",
                                            "InicioContagem", "TipoAfastCAGED"})
                        Setar(d, c, f(c));
                      d.FieldByName("DataResc")->SetValue(DataOuZero(f("DataResc")));
                      d.FieldByName("DataAvPrevio")->SetValue(DataOuZero(f("DataAvPrevio")));
                      // Code 32 prints the fixed word "Dispensa" in place of the description of
                      // the cause; for other codes the description is copied. The code is compared
                      // as trimmed text.
                      d.FieldByName("DescrCausa")
                          ->SetValue(SameText(Trim(f("TipoAfastCAGED").AsString()), "32") ? Variant("Dispensa")
                                                                                           : f("DescrCausa").AsVariant());
                      if (!f("TipoRescisao").IsNull())
                        d.FieldByName("TipoRescisao")->SetAsString(f("TipoRescisao").AsString());
                      if (!f("AvisoPrevio").IsNull())
                        d.FieldByName("AvisoPrevio")->SetAsString(f("AvisoPrevio").AsString());
                      const int inden = inteiro("DiasAvInden"), reav = inteiro("DiasAvReav");
                      // The sheet shows a single number. With inden 30 and reav 0 it is 30; with
                      // any reav above 0 it is reav. The two locals keep the source values, which
                      // the end date still needs, so don't read them back from d.
                      d.FieldByName("DiasAvInden")->SetAsInteger(reav > 0 ? reav : inden);
                      // Without indemnified or reclaimed days no end date is set, even if
                      // DiasAvisoTrab is above 0.
                      if (inden + reav > 0) {
                        // The three day counts are added to the notice date without its time.
                        // Notice on 1 March with inden 30 and the others 0 ends on 31 March. A
                        // null notice date is counted from the date-time 0.
                        TDateTime fim = DateOf(f("DataAvPrevio").IsNull() ? 0 : f("DataAvPrevio").AsDateTime()) +
                                        inden + reav + inteiro("DiasAvisoTrab");
                        // When InicioContagem is 1 the end falls one day earlier: the example
                        // above gives 30 March instead of the 31st.
                        if (Trim(f("InicioContagem").AsString()) == "1") fim -= 1;
                        d.FieldByName("DataFinalAviso")->SetAsDateTime(fim);
                      }
                    });
      },
      true);
}

// ---- stability ------------------------------------------------------------------------------------

void TnMoxFichaRegistroBase::CarregarEstabilidades() {
  // The location rule is given the start of the stability, so a stability period is placed by its
  // first day and not by its last.
  CarregarHistorico(
      hiEstabilidades, cdsFuncEstabilidade,
      MontarSQL("SELECT FE.CODIGOEMPRESA, FE.CODIGOFUNCCONTR, FE.DATAINICIAL, FE.DATAFINAL, FE.CODIGOESTABIL, "
                "EST.DESCRESTABIL, FL.CODIGOESTAB, FL.DATATRANSF" +
                DoContrato("FUNCESTABIL", "FE", ficha::RegraLocalR1("FE.DATAINICIAL")) +
                "JOIN ESTABILIDADE EST ON EST.CODIGOESTABIL = FE.CODIGOESTABIL %0:s ORDER BY FE.CODIGOEMPRESA, "
                "FE.CODIGOFUNCCONTR, FE.DATAINICIAL, FL.CODIGOESTAB"),
      [&] { CopiarEstabilidades(); });
}

// Two entries of a contract with the same start share the short key whatever their stability code,
// because CodigoEstabil is not part of it.
void TnMoxFichaRegistroBase::CopiarEstabilidades() {
  CopiarNovos(cdsFuncEstabilidade, {"CodigoEmpresa", "CodigoFuncContr", "DataInicial"},
              {"CodigoEmpresa", "CodigoFuncContr", "DataInicial", "CodigoEstab", "DataTransf"},
              [](TnClientDataSet& o, TnClientDataSet& d) {
                // DataFinal is kept out of this list because Setar would pass its null on.
                for (const char* c : {"CodigoEmpresa", "CodigoEstab", "CodigoFuncContr", "DataTransf",
                                      "DataInicial", "CodigoEstabil", "DescrEstabil"})
                  Setar(d, c, *o.FieldByName(c));
                // An open stability period gets the date-time 0 as its end.
                d.FieldByName("DataFinal")->SetValue(DataOuZero(*o.FieldByName("DataFinal")));
              });
}

// ---- annotations ----------------------------------------------------------------------------------

void TnMoxFichaRegistroBase::CarregarAnotacoes() {
  // A null SEQ is read as 1, so that the key in CopiarAnotacoes holds a number in every row. An
  // annotation without sequence and one with sequence 1 on the same day therefore have equal key
  // parts.
  CarregarHistorico(
      hiAnotacoes, cdsFuncAnotacao,
      MontarSQL("SELECT FA.CODIGOEMPRESA, FA.CODIGOFUNCCONTR, FA.DATAANOT, FA.CODIGOANOT, FA.OBSERV, "
                "COALESCE(FA.SEQ, 1) AS SEQ, AN.DESCRANOT, FL.CODIGOESTAB, FL.DATATRANSF" +
                DoContrato("FUNCANOTACAO", "FA", ficha::RegraLocalR1("FA.DATAANOT")) +
                "JOIN ANOTACAO AN ON AN.CODIGOANOT = FA.CODIGOANOT %0:s ORDER BY FA.CODIGOEMPRESA, "
                "FA.CODIGOFUNCCONTR, FA.DATAANOT, FL.DATATRANSF, FL.CODIGOESTAB"),
      [&] { CopiarAnotacoes(); }, true);
}

// Seq stands in both key lists: annotations 1 and 2 of the same day are two different rows, with
// or without the establishment in the key.
void TnMoxFichaRegistroBase::CopiarAnotacoes() {
  CopiarNovos(cdsFuncAnotacao, {"CodigoEmpresa", "CodigoFuncContr", "DataAnot", "Seq"},
              {"CodigoEmpresa", "CodigoFuncContr", "DataAnot", "Seq", "CodigoEstab", "DataTransf"},
              [this](TnClientDataSet& o, TnClientDataSet& d) {
                for (const char* c : {"CodigoEmpresa", "CodigoEstab", "CodigoFuncContr", "CodigoAnot", "DataTransf",
                                      "DescrAnot", "DataAnot", "Seq"})
                  Setar(d, c, *o.FieldByName(c));
                // The query reads the memo in either case; the option decides only whether it is
                // copied. This test is why the callback captures this.
                if (ImprimeOBS) Setar(d, "Observ", *o.FieldByName("Observ"));
              },
              false);
}

// ---- medical exams --------------------------------------------------------------------------------

void TnMoxFichaRegistroBase::CarregarExamesMedicos() {
  // The exam's own contract is FC and must exist; F is a second look at the same table for the
  // contract of the person responsible. Those joins and the ones for the place and the nature are
  // left joins, so an exam lacking such data is still listed. The name comes from the employee for
  // 1, from the third party for 2, and is empty otherwise.
  CarregarHistorico(
      hiExamesMedicos, cdsFuncExameMedico,
      MontarSQL("SELECT FEM.CODIGOEMPRESA, FEM.CODIGOFUNCCONTR, FEM.DATAEXAME, FEM.CODIGOEXAMEMED, "
                "FEM.DATAREALIZADO, FEM.CODIGOOUTEMPEMP, FEM.CODIGONATUREXAME, FEM.EXAMERSPPP, FEM.RESULTEXAME, "
                "FEM.ALTEREXAME, FEM.ORIGEMEXAME, FEM.RESPONSAVEL, FL.DATATRANSF, FL.CODIGOESTAB, "
                "EM.DESCREXAMEMED, OE.NOMEOUTEMP, NE.DESCRREDUZNATUR, "
                "{SUBSTRING(CASE WHEN FEM.RESPONSAVEL = 1 THEN FP.NOMEFUNC WHEN FEM.RESPONSAVEL = 2 THEN T.NOMETERC "
                "ELSE '' END, 1, 70)} AS NOMERESPONSAVEL "
                "FROM FUNCEXAMEMED FEM JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = FEM.CODIGOEMPRESA AND "
                "FC.CODIGOFUNCCONTR = FEM.CODIGOFUNCCONTR JOIN EXAMEMEDICO EM ON EM.CODIGOEXAMEMED = "
                "FEM.CODIGOEXAMEMED JOIN FUNCLOCAL FL ON " +
                ficha::RegraLocalR1("FEM.DATAEXAME") +
                " LEFT JOIN OUTRAEMPRESA OE ON OE.CODIGOOUTEMP = FEM.CODIGOOUTEMPEMP LEFT JOIN NATUREZAEXAME NE ON "
                "NE.CODIGONATUREXAME = FEM.CODIGONATUREXAME LEFT JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = "
                "FEM.CODIGOEMPRESP AND F.CODIGOFUNCCONTR = FEM.CODIGOFUNCCONTRRESP LEFT JOIN FUNCPESSOA FP ON "
                "FP.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA LEFT JOIN TERCEIRO T ON T.CODIGOTERC = FEM.CODIGOTERC "
                "%0:s ORDER BY FEM.CODIGOEMPRESA, FEM.CODIGOFUNCCONTR, FEM.DATAEXAME, FL.DATATRANSF"),
      [&] {
        // The location is judged by DATAEXAME, which is also the date in both keys; DataRealizado
        // is printed but decides nothing.
        CopiarNovos(cdsFuncExameMedico, {"CodigoEmpresa", "CodigoFuncContr", "DataExame"},
                    {"CodigoEmpresa", "CodigoFuncContr", "DataExame", "CodigoEstab", "DataTransf"},
                    [](TnClientDataSet& o, TnClientDataSet& d) {
                      auto f = [&](const char* c) -> TField& { return *o.FieldByName(c); };
                      for (const char* c : {"CodigoEmpresa", "CodigoEstab", "CodigoFuncContr", "DataTransf",
                                            "CodigoExameMed", "DescrExameMed", "DataExame", "CodigoOutEmpEmp",
                                            "NomeOutEmp", "CodigoNaturExame", "DescrReduzNatur"})
                        Setar(d, c, f(c));
                      // A date that is null or fails DataValida leaves the field null, unlike the
                      // dates that pass through DataOuZero. The null test comes first so that the
                      // conversion is made only on a value.
                      if (!f("DataRealizado").IsNull() && DataValida(f("DataRealizado").AsDateTime()))
                        Setar(d, "DataRealizado", f("DataRealizado"));
                      // Trimmed so that a padded "1 " equals the option key "1". Null columns are
                      // skipped and leave the field null.
                      for (const char* c : {"ExameRSPPP", "ResultExame", "AlterExame", "OrigemExame", "Responsavel",
                                            "NomeResponsavel"})
                        if (!f(c).IsNull()) d.FieldByName(c)->SetAsString(Trim(f(c).AsString()));
                    },
                    false);
      },
      true);
}

// ---- CIPA mandates --------------------------------------------------------------------------------

void TnMoxFichaRegistroBase::CarregarCipa() {
  // The location table is joined for the rule and the filter put in at %0:s, but no column of it
  // is selected, in keeping with kCipa.
  CarregarHistorico(
      hiCipa, cdsFuncCipa,
      MontarSQL("SELECT FCP.CODIGOEMPRESA, FCP.CODIGOFUNCCONTR, FCP.CODIGOCIPA, CP.DESCRICAO AS DESCRCIPA, "
                "FCP.DATAINICIAL, FCP.DATAFINAL FROM FUNCCIPA FCP JOIN CIPA CP ON CP.CODIGOCIPA = FCP.CODIGOCIPA "
                "JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = FCP.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = "
                "FCP.CODIGOFUNCCONTR JOIN FUNCLOCAL FL ON " +
                ficha::RegraLocalR2() + " %0:s ORDER BY FCP.CODIGOEMPRESA, FCP.CODIGOFUNCCONTR, FCP.CODIGOCIPA"),
      [&] { CopiarCipa(); });
}

// Appends a row for every row of the query, without a key test. One printed line for each mandate
// therefore depends on RegraLocalR2 matching a single location row of the contract.
void TnMoxFichaRegistroBase::CopiarCipa() {
  TnClientDataSet& d = cdsFuncCipa;
  TnClientDataSet& o = *FDados;
  {
    // As in CopiarFerias, the object ends with the block, before the codes are translated.
    ficha::TnSemIndice semIndice(d);
    for (o.First(); !o.Eof(); o.Next()) {
      d.Append();
      for (const char* c : {"CodigoEmpresa", "CodigoFuncContr", "CodigoCipa", "DescrCipa"})
        Setar(d, c, *o.FieldByName(c));
      // A mandate without a start or end date gets the date-time 0 in that field.
      d.FieldByName("DataInicial")->SetValue(DataOuZero(*o.FieldByName("DataInicial")));
      d.FieldByName("DataFinal")->SetValue(DataOuZero(*o.FieldByName("DataFinal")));
      d.Post();
    }
  }
  TraduzirCodigos(d);
}

// ---- dependants -----------------------------------------------------------------------------------

void TnMoxFichaRegistroBase::CarregarDependentes() {
  // The only loader in this group whose text goes through MontarSQLDependentes rather than
  // MontarSQL. The rule takes no event date, since a dependant is tied to the contract and not to
  // a day.
  CarregarHistorico(
      hiDependentes, cdsFuncDependente,
      MontarSQLDependentes(
          "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FL.CODIGOESTAB, D.CODIGODEPEND, D.NOMEDEPEND, D.DATANASC, "
          "D.PARENTESCO, D.DATABAIXA, D.IDADELIMIR, D.IDADELIMSALFAM, D.CPFDEPEND FROM FUNCCONTRATO FC JOIN "
          "DEPENDENTE D ON D.CODIGOEMPRESA = FC.CODIGOEMPRESA AND D.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR JOIN "
          "FUNCLOCAL FL ON " +
          ficha::RegraLocalR2() + " %0:s ORDER BY FC.CODIGOEMPRESA, FL.CODIGOESTAB, FC.CODIGOFUNCCONTR, D.CODIGODEPEND"),
      [&] { CopiarDependentes(); }, true);
}

// Like CopiarCipa it has no key test, so a second location row for a contract would print its
// dependants twice. Values that carry no information are left null instead of being copied.
void TnMoxFichaRegistroBase::CopiarDependentes() {
  TnClientDataSet& d = cdsFuncDependente;
  TnClientDataSet& o = *FDados;
  {
    ficha::TnSemIndice semIndice(d);
    auto f = [&](const char* c) -> TField& { return *o.FieldByName(c); };
    for (o.First(); !o.Eof(); o.Next()) {
      d.Append();
      for (const char* c : {"CodigoEmpresa", "CodigoEstab", "CodigoFuncContr", "CodigoDepend", "DataNasc"})
        Setar(d, c, f(c));
      // Needs a line of its own because the target name has the trailing blank and the source name
      // doesn't. Removing the blank here alone would make the lookup miss the layout's field.
      Setar(d, "NomeDepend ", f("NomeDepend"));
      if (!f("Parentesco").IsNull()) {
        // The kinship's code as its option gives it ("01").
        const std::string p = Trim(f("Parentesco").AsString());
        // A one-digit code gets its leading zero, "3" becoming "03", to match the option keys;
        // "14" stays as it is.
        d.FieldByName("Parentesco")->SetAsString(p.size() == 1 ? "0" + p : p);
      }
      // An age limit of 0 or below is left blank on the sheet, so only limits from 1 upwards are
      // printed.
      for (const char* c : {"IDADELIMSALFAM", "IDADELIMIR"})
        if (!f(c).IsNull() && f(c).AsInteger() >= 1) Setar(d, c, f(c));
      // The test is made on the trimmed text, but the value itself is copied as stored.
      if (!Trim(f("CPFDEPEND").AsString()).empty()) Setar(d, "CPFDEPEND", f("CPFDEPEND"));
      // A write-off date of 0 is treated like a missing one and left null.
      if (!f("DataBaixa").IsNull() && f("DataBaixa").AsDateTime() > 0) Setar(d, "DataBaixa", f("DataBaixa"));
      d.Post();
    }
  }
  TraduzirCodigos(d);
}

// ---- insurance ------------------------------------------------------------------------------------

namespace {

// Serves both insurance tables, which must have the same four columns. The table and alias go into
// the text as they stand, so pass fixed names only. The insurance and the contract are inner
// joins, and the location is judged by the start date.
std::string SqlSeguro(const char* tabela, const char* alias) {
  const std::string a(alias);
  return "SELECT " + a + ".CODIGOEMPRESA, " + a + ".CODIGOFUNCCONTR, " + a + ".DATAINICIAL, " + a +
         ".CODIGOSEGURO, FL.CODIGOESTAB, FL.DATATRANSF, S.NOMESEGURO FROM " + tabela + " " + a +
         " JOIN SEGURO S ON S.CODIGOSEGURO = " + a + ".CODIGOSEGURO JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = " +
         a + ".CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = " + a + ".CODIGOFUNCCONTR JOIN FUNCLOCAL FL ON " +
         ficha::RegraLocalR1(a + ".DATAINICIAL") + " %0:s ORDER BY " + a + ".CODIGOEMPRESA, " + a +
         ".CODIGOFUNCCONTR, " + a + ".DATAINICIAL, FL.CODIGOESTAB, FL.DATATRANSF";
}

}  // namespace

// The alias FSA is used only inside the text that SqlSeguro builds. With no callback for the rows,
// the copy relies on the query's column names being those of kSeguro.
void TnMoxFichaRegistroBase::CarregarSeguros() {
  CarregarHistorico(
      hiSeguro, cdsFuncSeguro, MontarSQL(SqlSeguro("FUNCSEGURO", "FSA")),
      [&] {
        CopiarNovos(cdsFuncSeguro, {"CodigoEmpresa", "CodigoFuncContr", "DataInicial"},
                    {"CodigoEmpresa", "CodigoFuncContr", "DataInicial", "CodigoEstab", "DataTransf"}, {}, false);
      },
      true);
}

// Works as CarregarSeguros does, on its own table, dataset and history number. Keep the key lists
// of the two in step.
void TnMoxFichaRegistroBase::CarregarSegurosProporcionais() {
  CarregarHistorico(
      hiSeguroProporcional, cdsFuncSeguroProporcional, MontarSQL(SqlSeguro("FUNCSEGUROPROP", "FSP")),
      [&] {
        CopiarNovos(cdsFuncSeguroProporcional, {"CodigoEmpresa", "CodigoFuncContr", "DataInicial"},
                    {"CodigoEmpresa", "CodigoFuncContr", "DataInicial", "CodigoEstab", "DataTransf"}, {}, false);
      },
      true);
}

// ---- union history --------------------------------------------------------------------------------

void TnMoxFichaRegistroBase::CarregarSindicatos() {
  // Each row is one period of union membership, placed by its start date. The flags are selected
  // as stored and get their words from the options in kSindicato.
  CarregarHistorico(
      hiSindicato, cdsFuncSindicato,
      MontarSQL("SELECT FS.CODIGOEMPRESA, FS.CODIGOFUNCCONTR, FS.DATAINICIAL, FS.CODIGOSIND, FS.SINDICALIZADO, "
                "FS.DESCMENSSIND, FS.DESCCUSTCONFED, FS.DESCTAXAASSIST, FS.DESCONTAREVSAL, FS.DESCCONTRIBSIND, "
                "FS.MESCONTRIBSIND, FL.CODIGOESTAB, FL.DATATRANSF, S.NOMESIND FROM FUNCSINDICATO FS JOIN SINDICATO S "
                "ON S.CODIGOSIND = FS.CODIGOSIND JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = FS.CODIGOEMPRESA AND "
                "FC.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR JOIN FUNCLOCAL FL ON " +
                ficha::RegraLocalR1("FS.DATAINICIAL") +
                " %0:s ORDER BY FS.CODIGOEMPRESA, FS.CODIGOFUNCCONTR, FS.DATAINICIAL, FS.CODIGOSIND, "
                "FL.CODIGOESTAB, FL.DATATRANSF"),
      [&] {
        CopiarNovos(cdsFuncSindicato, {"CodigoEmpresa", "CodigoFuncContr", "DataInicial"},
                    {"CodigoEmpresa", "CodigoFuncContr", "DataInicial", "CodigoEstab", "DataTransf"}, {}, false);
      },
      true);
}

// ---- union contributions --------------------------------------------------------------------------

void TnMoxFichaRegistroBase::CarregarValoresSindicais() {
  // Leaves before the long query is put together and before the contribution types are read when
  // this history wasn't asked for.
  if (!Historicos.Contem(hiValoresSindicais)) return;
  // The types reach the text only as the parsed numbers.
  std::string condicao;
  // The condition is added only when there are types, since an empty "IN ()" is not valid SQL;
  // without it all four event codes pass. Characters 7 and 8 of '97.01.03' are "03", cast to 3, so
  // the types 1 and 3 give "IN (1,3)" and keep '97.01.01' and '97.01.03'.
  if (const std::vector<int> tipos = TiposGRCS(); !tipos.empty()) {
    condicao = " AND CAST({SUBSTRING(E.CODIGOESTRUT, 7, 2)} AS INTEGER) IN (";
    // The comma goes before each number except the first.
    for (std::size_t i = 0; i < tipos.size(); ++i) condicao += (i ? "," : "") + std::to_string(tipos[i]);
    condicao += ")";
  }
  // The first day of the month of a date.
  auto mes = [](const char* d) {
    // For 17 March the text adds 1 - 17 = -16 days and gives 1 March. Both "@" marks take the
    // column's name.
    return StringReplace("{TIMESTAMPADD(DAY, 1 - {EXTRACT(DAY, @)}, @)}", "@", d);
  };
  // A termination of type 1 counts in the month of the termination, the others in the month they
  // were paid. The text is used twice below, in the select list and in GROUP BY, and must be
  // identical in both.
  const std::string competResc =
      "CASE WHEN R.TIPORESCISAO = 1 THEN " + mes("R.DATARESC") + " ELSE " + mes("R.DATAPGTORESC") + " END";
  // The first half sums the contribution forms by competence and type, the second the termination
  // events, whose structure codes it turns into the same type numbers. A termination takes the
  // union with the latest start not after DATARESC. Both halves need the same columns in the same
  // order, and both carry the %0:s mark, so the filter must fit the aliases of each. The final
  // sort goes by column position, as it applies to the union as a whole.
  const std::string sql =
      "SELECT GC.CODIGOEMPRESA, FL.CODIGOESTAB, GC.CODIGOFUNCCONTR, PC.COMPET, FL.DATATRANSF, GC.CODIGOSIND, "
      "S.NOMESIND, GC.TIPOGRCS, CAST(SUM(GC.VALORCONTRIB) AS DOUBLE PRECISION) AS VALORCONTRIB FROM GRCS GC JOIN "
      "SINDICATO S ON S.CODIGOSIND = GC.CODIGOSIND JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = GC.CODIGOEMPRESA "
      "AND PC.CODIGOPERCALCULO = GC.CODIGOPERCALCULO JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = GC.CODIGOEMPRESA "
      "AND FC.CODIGOFUNCCONTR = GC.CODIGOFUNCCONTR JOIN FUNCLOCAL FL ON " +
      ficha::RegraLocalR3() +
      " %0:s GROUP BY GC.CODIGOEMPRESA, FL.CODIGOESTAB, GC.CODIGOFUNCCONTR, FL.DATATRANSF, GC.CODIGOSIND, "
      "S.NOMESIND, PC.COMPET, GC.TIPOGRCS "
      "UNION ALL "
      "SELECT RE.CODIGOEMPRESA, FL.CODIGOESTAB, RE.CODIGOFUNCCONTR, CAST(" +
      competResc +
      " AS DATE) AS COMPET, FL.DATATRANSF, FS1.CODIGOSIND, FS1.NOMESIND, CASE E.CODIGOESTRUT WHEN '97.01.01' THEN "
      "1 WHEN '97.01.02' THEN 3 WHEN '97.01.03' THEN 2 ELSE 4 END AS TIPOGRCS, CAST(SUM(RE.VALOREVENTO) AS DOUBLE "
      "PRECISION) AS VALORCONTRIB FROM RESCISAO R JOIN RESCISAOEVENTO RE ON RE.CODIGOEMPRESA = R.CODIGOEMPRESA AND "
      "RE.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND RE.COMPLEMENTAR = R.COMPLEMENTAR JOIN EVENTO E ON "
      "E.CODIGOEVENTO = RE.CODIGOEVENTO AND E.CODIGOESTRUT IN ('97.01.01', '97.01.02', '97.01.03', '97.01.04')" +
      condicao +
      " JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = RE.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = RE.CODIGOFUNCCONTR "
      "JOIN FUNCLOCAL FL ON " +
      ficha::RegraLocalR3() +
      " JOIN FUNCSINDICATO FSA ON FSA.CODIGOEMPRESA = R.CODIGOEMPRESA AND FSA.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR "
      "AND FSA.DATAINICIAL = (SELECT MAX(FSB.DATAINICIAL) FROM FUNCSINDICATO FSB WHERE FSB.CODIGOEMPRESA = "
      "R.CODIGOEMPRESA AND FSB.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND FSB.DATAINICIAL <= R.DATARESC) JOIN "
      "SINDICATO FS1 ON FS1.CODIGOSIND = FSA.CODIGOSIND %0:s GROUP BY RE.CODIGOEMPRESA, RE.CODIGOFUNCCONTR, " +
      competResc +
      ", FL.CODIGOESTAB, FL.DATATRANSF, FS1.CODIGOSIND, FS1.NOMESIND, E.CODIGOESTRUT "
      "ORDER BY 1, 2, 3, 4, 6";
  CarregarHistorico(hiValoresSindicais, cdsValoresSindicais, MontarSQL(sql), [&] { CopiarValoresSindicais(); },
                    true);
}

// Turns the query's rows, one for each type, into one row for each competence with the amounts
// side by side. It keeps an index active during the loop, unlike the copies above, because FindKey
// searches by it.
void TnMoxFichaRegistroBase::CopiarValoresSindicais() {
  // The type number is the index. Place 0 is empty because types start at 1; the range test below
  // keeps it from being used.
  static const char* const kColuna[] = {nullptr, "Contribuicao", "Assistencial", "Confederativa", "Mensalidade",
                                        "TaxaRevSal"};
  TnClientDataSet& d = cdsValoresSindicais;
  TnClientDataSet& o = *FDados;
  // With the establishment in the key, a competence split over two locations gives two rows;
  // without it the amounts of both meet in one.
  const std::vector<const char*> campos =
      SepararPorLocal() ? std::vector<const char*>{"CodigoEmpresa", "CodigoFuncContr", "Compet", "CodigoEstab",
                                                   "DataTransf"}
                        : std::vector<const char*>{"CodigoEmpresa", "CodigoFuncContr", "Compet"};
  // A competence's rows add up into one row: the lookup edits it.
  d.SetIndexFieldNames(campos.size() == 5 ? "CodigoEmpresa;CodigoFuncContr;Compet;CodigoEstab;DataTransf"
                                          : "CodigoEmpresa;CodigoFuncContr;Compet");
  for (o.First(); !o.Eof(); o.Next()) {
    // Built anew for each source row, in the order of campos.
    std::vector<Variant> chave;
    for (const char* c : campos) chave.push_back(o.FieldByName(c)->AsVariant());
    // A known key is edited and a new one appended, so several types, or a form and a termination
    // of the same month, end up in one row.
    if (d.FindKey(chave))
      d.Edit();
    else
      d.Append();
    // Written on an edit too. Under the long key the key fields only get their own values again;
    // the union, and under the short key also the establishment and transfer date, are those of
    // the last row read.
    for (const char* c : {"CodigoEmpresa", "CodigoEstab", "CodigoFuncContr", "DataTransf", "Compet", "CodigoSind",
                          "NomeSind"})
      Setar(d, c, *o.FieldByName(c));
    // A null type becomes 0 and falls outside 1 to 5: the row is still created, but its amount
    // goes to no column.
    const int tipo = o.FieldByName("TipoGRCS")->IsNull() ? 0 : o.FieldByName("TipoGRCS")->AsInteger();
    if (tipo >= 1 && tipo <= 5) {
      // With 120 of type 1 and 30 of type 3 the row gets Contribuicao 120 and Confederativa 30; a
      // further 10 of type 1 makes 130. A null column or amount counts as 0, and columns without
      // any amount stay null.
      TField* col = d.FieldByName(kColuna[tipo]);
      const double antes = col->IsNull() ? 0 : col->AsFloat();
      const double valor = o.FieldByName("ValorContrib")->IsNull() ? 0 : o.FieldByName("ValorContrib")->AsFloat();
      col->SetAsFloat(antes + valor);
    }
    d.Post();
  }
  // The dataset is left sorted by all five fields, whichever key the loop used, and positioned on
  // its first row for the reader.
  d.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;Compet;CodigoEstab;DataTransf");
  d.First();
}
