/*
 * Exports one fixed-width text line for each row of a query over employees admitted in a date
 * range, in two variants chosen by a flag fixed at construction. Executar drives it: CarregarDados
 * reads the parameters, opens the main cursor and fills in-memory maps of weekdays and salaries
 * keyed by company and contract. ValidarLinhas then walks the whole cursor before the output is
 * prepared. PrepararGerador declares the columns and installs callbacks, through which the
 * generator pulls the rows itself. The cursor and FMap are shared state: the field helpers read
 * whatever row the cursor stands on, so they work only between CarregarDados and the cleanup at
 * the end of Executar.
 */
#include "staffdesk/providerfiles/transport/nmoxDPExportCalculoVtCadastro.h"

#include <cmath>
#include <cstdint>

#include "platform/brand/FormatDocumentos.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/GeneratorFile.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Progresso.h"
#include "platform/ui/TipoMensagem.h"
#include "staffdesk/providerfiles/benefits/nmoxOExportBeneficio.h"

namespace {

// A blank parameter becomes 0, which orders before any ordinary date. DateOf drops a time part, so
// the range comparisons and the SQL bounds work on whole days.
pl::TDateTime DataParam(const std::string& t) {
  return pl::Trim(t).empty() ? 0 : pl::DateOf(pl::StrToDate(pl::Trim(t)));
}
// Null becomes an empty string, so callers can concatenate and trim without testing each field.
std::string Texto(const pl::MapField& f) { return f->IsNull() ? std::string() : f->AsString(); }
// Null counts as 0. The value is read as a float and rounded to the nearest integer, halves away
// from zero: 2.5 gives 3.
long long Inteiro(const pl::MapField& f) {
  return f->IsNull() ? 0 : static_cast<long long>(std::llround(f->AsFloat()));
}
std::string Zeros(const std::string& v, int n) { return pl::PreencherEsquerda(v, n, "0"); }
// A number kept as text ("12", "S/N"): its digits as an integer, 0 without any.
long long NumeroDoTexto(const std::string& t) {
  // Cut to 18 digits because any 18-digit number fits a signed 64-bit integer, while a 19-digit
  // one may not.
  const std::string d = pl::LimparStrToInteger(t);
  return d.empty() ? 0 : pl::StrToInt64Def(d.substr(0, 18), 0);
}

// Letters A-Z, a-z and digits only: accents are removed first.
std::string AlfaNumerico(const std::string& t) { return pl::LimparStrToAlphaNumeric(pl::LimparAcentuacao(t)); }

// The position is the weekday bit: index 0 is Sunday, as in FDiasSemana. The same strings are the
// column names, used by both CriarLayout and PreencherRegistro, so reordering them would put a
// day's flag under another day.
const char* const kDias[] = {"DOMINGO", "SEGUNDA", "TERCA", "QUARTA", "QUINTA", "SEXTA", "SABADO"};
// Each letter stands for one QTDEVALELETRA column. CriarLayout and PreencherRegistro both loop
// over this string, so a letter added here appears in the layout and is filled as well.
const char* const kLetras = "CDEFGHIJMS";
// Limits used by ValidarLinhas and by the zero padding. CriarLayout repeats them as the literals
// 8, 10 and 5, so a change of width has to be made in both places.
constexpr int kLarguraMatricula = 8, kLarguraValor = 10, kLarguraCliente = 5;

// The aliases are the keys that CarregarDados passes to Param. kFormMetropolitano copies these
// entries by index, so an item inserted or moved here shifts what that form shows.
const pl::ParamItemDef kFormFortaleza[] = {
    {.Alias = "pDataInicialCadastro",
     .Caption = "Data Inicial Cadastro",
     .Dicionario = "DICDATA",
     .Hint = "Data Inicial Cadastro",
     .Requerid = true},
    {.Alias = "pDataFinalCadastro",
     .Caption = "Data Final Cadastro",
     .Dicionario = "DICDATA",
     .Hint = "Data Final Cadastro",
     .Requerid = true},
    {.Alias = "pDataInicial",
     .Caption = "Data Inicial Admissão",
     .Dicionario = "DICDATA",
     .Hint = "Informe a Data Inicial da Admissão",
     .Requerid = true},
    {.Alias = "pDataFinal",
     .Caption = "Data Final Admissão",
     .Dicionario = "DICDATA",
     .Hint = "Informe a Data Final da Admissão",
     .Requerid = true},
    {.Alias = "pCodigoClienteInterno",
     .Caption = "Codigo Cliente",
     .Dicionario = "DICINTEIRO5",
     .Hint = "Informar o Código do Cliente junto a empresa de Transporte",
     .Requerid = true},
    {.Alias = "pCodigoGrupoProc",
     .Caption = "Grupo Processamento",
     .Dicionario = "CodigoGrupoProc",
     .Consult = "nmoxDCGrupoProcessam",
     .Hint = "Código do Grupo de Processamento"},
    {.Alias = "pCodigoEmp",
     .Caption = "Código Empresa",
     .Dicionario = "CodigoEmpresa",
     .ConsultMultSelect = true,
     .Hint = "Informe o código empresa"},
    {.Alias = "pCodigoEstab",
     .Caption = "Filial",
     .Dicionario = "CodigoEstab",
     .ConsultMultSelect = true,
     .Hint = "Códigos da Filial"},
    {.Alias = "pCodigoFunc",
     .Caption = "Contrato do Funcionário",
     .Dicionario = "CodigoFuncContr",
     .ConsultMultSelect = true,
     .Hint = "Informe o Contrato do Funcionário"},
    {.Alias = "pCodigoOutEmp",
     .Caption = "",
     .Dicionario = "CodigoOutEmp",
     .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pCodigoEscVt", .Caption = "", .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pDiretorio",
     .Caption = "Pasta Destino",
     .Dicionario = "DICDIRETORIO",
     .Hint = "Informe o destino do arquivo",
     .Requerid = true},
};

// Entries 0 to 10 are shared, then the category is inserted ahead of entry 11, the destination
// folder. The category's alias is the one CarregarDados reads when FMetropolitano is true.
const pl::ParamItemDef kFormMetropolitano[] = {
    kFormFortaleza[0], kFormFortaleza[1], kFormFortaleza[2], kFormFortaleza[3], kFormFortaleza[4],
    kFormFortaleza[5], kFormFortaleza[6], kFormFortaleza[7], kFormFortaleza[8], kFormFortaleza[9],
    kFormFortaleza[10],
    {.Alias = "PCategoriaVT",
     .Caption = "Categoria do Pedido",
     .Dicionario = "DICTEXTO",
     .Requerid = true},
    kFormFortaleza[11],
};

}  // namespace

void TnmoxDPExportCalculoVtFortalezaCadastro::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                               const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  // The order export for the same operator uses an identical category string, which keeps both
  // actions in one group.
  a.Category = "110 Arquivos\\20 Benefício\\40 VTE Fortaleza";
  a.SetCaption("Cadastro - VTE Fortaleza");
}
std::span<const pl::ParamItemDef> TnmoxDPExportCalculoVtFortalezaCadastro::FormParams() const {
  // The span views a namespace-level array, so it remains valid after the call returns.
  return kFormFortaleza;
}
void TnmoxDPExportCalculoVtMetropolitanoCadastro::GerarPrincAction(const pl::TnClassInfo& c,
                                                                   pl::TnActionList& l,
                                                                   const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos\\20 Benefício\\45 VTE Metropolitano";
  a.SetCaption("Cadastro - VTE Metropolitano");
}
std::span<const pl::ParamItemDef> TnmoxDPExportCalculoVtMetropolitanoCadastro::FormParams() const {
  return kFormMetropolitano;
}

// Runs the inherited validation first, then refuses a reversed admission range. Equal dates pass,
// which allows a single-day export. The exception carries the form item of the initial date.
void TnmoxDPExportCalculoVtCadastroBase::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  if (DataParam(Param("pDataInicial")) > DataParam(Param("pDataFinal")))
    throw pl::EnParam(Item("pDataInicial"), "Data Inicial não pode ser maior que a Data Final.");
}

void TnmoxDPExportCalculoVtCadastroBase::DepoisConfigurar(pl::TnFrmVisual& form) {
  form.Caption = "Cadastro";
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

// --- data -----------------------------------------------------------------------

void TnmoxDPExportCalculoVtCadastroBase::CarregarDados() {
  FDataInicialCadastro = DataParam(Param("pDataInicialCadastro"));
  FDataFinalCadastro = DataParam(Param("pDataFinalCadastro"));
  FDataInicial = DataParam(Param("pDataInicial"));
  FDataFinal = DataParam(Param("pDataFinal"));
  // Blank or non-numeric text gives group 0.
  FCodigoGrupoProc = pl::StrToIntDef(pl::Trim(Param("pCodigoGrupoProc")), 0);
  FCodigoClienteInterno = Param("pCodigoClienteInterno");
  FCodigoEmpresa = Param("pCodigoEmp");
  FCodigoEstab = Param("pCodigoEstab");
  FCodigoFuncContr = Param("pCodigoFunc");
  FCodigoOutEmp = Param("pCodigoOutEmp");
  FCodigoEscVt = Param("pCodigoEscVt");
  // Only the Metropolitano form declares this item. AbrirCursorDados applies the matching filter
  // under the same flag.
  if (FMetropolitano) FCodigoCategoriaVT = Param("PCategoriaVT");
  FDiretorio = Param("pDiretorio");
  // Has to come first: it computes FEmpresas, the company list by which the schedule and salary
  // queries restrict themselves.
  AbrirCursorDados();
  AbrirCursorEscala();
  AbrirCursoresSalario();
}

void TnmoxDPExportCalculoVtCadastroBase::AbrirCursorDados() {
  // Combines the processing group and the chosen companies into one list. It is kept in a member
  // so that all the queries of a run cover the same companies.
  FEmpresas = pl::EmpresasGrupoCalculo(FCodigoGrupoProc, pl::Trim(FCodigoEmpresa), true);
  // The pieces are appended directly after the last condition of the WHERE clause, so each one has
  // to bring its own leading AND. A condition on FOE also drops contracts that have no
  // FUNCOUTRAEMP row, since the columns of that left join are then null.
  std::string filtro = pl::FilterInterval("FC.CODIGOEMPRESA", FEmpresas) +
                       pl::FilterInterval("FL.CODIGOESTAB", pl::Trim(FCodigoEstab)) +
                       pl::FilterInterval("FC.CODIGOFUNCCONTR", pl::Trim(FCodigoFuncContr)) +
                       pl::FilterInterval("FOE.CODIGOOUTEMP", pl::Trim(FCodigoOutEmp)) +
                       pl::FilterInterval("EVD.CODIGOESCVT", pl::Trim(FCodigoEscVt));
  if (FMetropolitano) filtro += pl::FilterInterval("LP.CATEGORIAVALETRANSPORTE", pl::Trim(FCodigoCategoriaVT));
  // Ends inside its ON clause, which lets the Fortaleza variant extend it with the condition that
  // the line has no category or category 0. Metropolitano uses it unextended, further down the
  // statement, and narrows the category through the filter above.
  const std::string linha = "JOIN LINHATRANSP LP ON LP.CODIGOLINHAVT = EVD.CODIGOLINHAVT ";
  // The inner joins decide who is listed: a contract needs a voucher scale, a location, a job and
  // a matching dependant to appear. Locations are grouped per establishment, so a contract moved
  // from establishment 1 to 2 by the final date can yield a row for each. The voucher scale is the
  // latest one starting on or after the initial date and either open-ended or ending after today,
  // so the result depends on the day of the run. A dismissal dated on the final day itself
  // excludes the contract.
  const std::string sql =
      "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FCC.CONTROLEEXTERNO, FP.NOMEFUNC, FP.APELIDOFUNC, "
      "FP.DATANASC, FP.DDDFONE, FP.NUMEROFONE, FP.CPFFUNC, FP.NUMERORG, OE.DESCRORGAOEMISSOR, "
      "FP.ENDERECO AS ENDERFUNC, FP.COMPLENDER, FP.NUMEROENDER, FP.BAIRRO AS BAIRROFUNC, FP.CEP AS CEPFUNC, "
      "FP.CODIGOMUNIC, M.NOMEMUNIC, FP.SIGLAESTADO, C.CODIGOCARGO, C.DESCRCARGO, D.NOMEDEPEND, FP.NUMEROREGIST, "
      "FL.CODIGOESTAB, EVD.CONFORME, EVD.QTDEFIXA, EVD.QTDEUTIL, EVD.QTDESABADO, EVD.QTDEDOMINGO, "
      "EVD.QTDEFERIADO, O.DESCRORGAN, CC.CODIGOCENTROCUSTO, CC.DESCRCENTROCUSTO" +
      std::string(FMetropolitano ? ", LP.CODIGOLINHAVT, LP.CATEGORIAVALETRANSPORTE, LP.LETRAVALETRANSPORTE" : "") +
      " FROM FUNCCONTRATO FC "
      "LEFT JOIN FUNCCOMPL FCC ON FCC.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FCC.CODIGOFUNCCONTR = "
      "FC.CODIGOFUNCCONTR "
      "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "JOIN FUNCESCALAVALETRANSP FEVT ON FEVT.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FEVT.CODIGOFUNCCONTR = "
      "FC.CODIGOFUNCCONTR AND FEVT.DATAINICIAL = (SELECT MAX(F2.DATAINICIAL) FROM FUNCESCALAVALETRANSP F2 "
      "WHERE F2.CODIGOEMPRESA = FC.CODIGOEMPRESA AND F2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND "
      "F2.DATAINICIAL >= :PDATAINICIAL AND (F2.DATAFINAL IS NULL OR F2.DATAFINAL > :DATAATUAL)) "
      "JOIN ESCALAVTDET EVD ON EVD.CODIGOESCVT = FEVT.CODIGOESCVT " +
      (FMetropolitano ? std::string()
                      : linha + "AND (LP.CATEGORIAVALETRANSPORTE IS NULL OR LP.CATEGORIAVALETRANSPORTE = 0) ") +
      "JOIN (SELECT FL2.CODIGOEMPRESA, FL2.CODIGOFUNCCONTR, FL2.CODIGOESTAB, MAX(FL2.DATATRANSF) AS DATATRANSF "
      "FROM FUNCLOCAL FL2 WHERE FL2.DATATRANSF <= :PDATAFINAL GROUP BY FL2.CODIGOEMPRESA, FL2.CODIGOFUNCCONTR, "
      "FL2.CODIGOESTAB) FLS ON FLS.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FLS.CODIGOFUNCCONTR = "
      "FC.CODIGOFUNCCONTR "
      "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FLS.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FLS.CODIGOFUNCCONTR "
      "AND FL.CODIGOESTAB = FLS.CODIGOESTAB AND FL.DATATRANSF = FLS.DATATRANSF "
      "JOIN FUNCCARGO FCS ON FCS.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FCS.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
      "AND FCS.DATAINICIAL = (SELECT MAX(FC2.DATAINICIAL) FROM FUNCCARGO FC2 WHERE FC2.CODIGOEMPRESA = "
      "FC.CODIGOEMPRESA AND FC2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND FC2.DATAINICIAL <= :PDATAFINAL) "
      "JOIN CARGO C ON C.CODIGOCARGO = FCS.CODIGOCARGO "
      "JOIN DEPENDENTE D ON D.CODIGOEMPRESA = FC.CODIGOEMPRESA AND D.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
      "AND D.PARENTESCO = 3 AND D.SEXO = '2' "
      "JOIN ORGANOGRAMA O ON O.CODIGOEMPRESA = FC.CODIGOEMPRESA AND O.CODIGOESTAB = FL.CODIGOESTAB AND "
      "O.CLASSIFORGAN = FL.CLASSIFORGAN " +
      (FMetropolitano ? linha : std::string()) +
      "LEFT JOIN FUNCOUTRAEMP FOE ON FOE.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FOE.CODIGOFUNCCONTR = "
      "FC.CODIGOFUNCCONTR AND FOE.DATAINICIAL = FL.DATATRANSF "
      "LEFT JOIN CENTROCUSTO CC ON CC.CODIGOEMPRESA = FC.CODIGOEMPRESA AND CC.CODIGOCENTROCUSTO = "
      "FOE.CODIGOCENTROCUSTO "
      "LEFT JOIN ORGAOEMISSOR OE ON OE.CODIGOORGAOEMISSOR = FP.CODIGOORGAOEMISSORRG "
      "LEFT JOIN MUNICIPIO M ON M.SIGLAESTADO = FP.SIGLAESTADO AND M.CODIGOMUNIC = FP.CODIGOMUNIC "
      "WHERE FC.DATAADM BETWEEN :PDATAINICIAL AND :PDATAFINAL AND (FC.DATADEM IS NULL OR FC.DATADEM > "
      ":PDATAFINAL) AND EXISTS (SELECT 1 FROM QTDEVTRANSP Q WHERE Q.CODIGOEMPRESA = FC.CODIGOEMPRESA AND "
      "Q.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND Q.CODIGOESCVT = FEVT.CODIGOESCVT AND Q.DATAINICIAL BETWEEN "
      ":PDATAINICIALCADASTRO AND :PDATAFINALCADASTRO AND Q.DATAFINAL BETWEEN :PDATAINICIALCADASTRO AND "
      ":PDATAFINALCADASTRO)" +
      filtro + (FMetropolitano ? std::string() : std::string(" ORDER BY 1, 2"));
  // The values follow the order in which each parameter name first appears in the statement:
  // initial date, today, final date, then the registration range. Moving a join that introduces a
  // name means reordering this array too.
  FCurDados = pl::ExecutarSQL(
      sql, pl::VarArrayOf({pl::Variant::FromDate(FDataInicial), pl::Variant::FromDate(pl::DateOf(pl::DataHoraAtual())),
                           pl::Variant::FromDate(FDataFinal), pl::Variant::FromDate(FDataInicialCadastro),
                           pl::Variant::FromDate(FDataFinalCadastro)}));
  // Points into the cursor object and reflects its current row. It must not be used after
  // FCurDados is reset or replaced.
  FMap = &FCurDados->Map<TMapDadosExportPedidoVTCadastro>();
}

// Builds a weekday mask per contract from the schedule days whose timetable has TIPOHORARIO 1.
// Every schedule that began by the final date contributes, so a contract with two schedules gets
// the union of their weekdays.
void TnmoxDPExportCalculoVtCadastroBase::AbrirCursorEscala() {
  const std::string filtro = pl::FilterInterval("FC.CODIGOEMPRESA", FEmpresas) +
                             pl::FilterInterval("FC.CODIGOFUNCCONTR", pl::Trim(FCodigoFuncContr));
  // Here the final date is bound first, because :PDATAFINAL is the first name met in the text.
  auto ds = pl::ExecutarSQL(
      "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, ED.DATA FROM FUNCCONTRATO FC "
      "JOIN (SELECT FE2.CODIGOEMPRESA, FE2.CODIGOFUNCCONTR, FE2.CODIGOESCALA, MIN(FE2.DATAINICIAL) AS "
      "DATAINICIAL FROM FUNCESCALA FE2 WHERE FE2.DATAINICIAL <= :PDATAFINAL GROUP BY FE2.CODIGOEMPRESA, "
      "FE2.CODIGOFUNCCONTR, FE2.CODIGOESCALA) FE ON FE.CODIGOEMPRESA = FC.CODIGOEMPRESA AND "
      "FE.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
      "JOIN ESCALADETALHE ED ON ED.CODIGOESCALA = FE.CODIGOESCALA "
      "JOIN HORARIO H ON H.CODIGOHORARIO = ED.CODIGOHORARIO "
      "WHERE FC.DATAADM BETWEEN :PDATAINICIAL AND :PDATAFINAL" +
          filtro + " AND H.TIPOHORARIO = 1 ORDER BY 1, 2, 3",
      pl::VarArrayOf({pl::Variant::FromDate(FDataFinal), pl::Variant::FromDate(FDataInicial)}));
  // Whether some day of the contract's schedules falls on each weekday.
  FDiasSemana.clear();
  // DayOfWeek counts from 1 for Sunday, hence the minus one. Monday (2) sets bit 1, value 2, and
  // Friday (6) sets bit 5, value 32, so a contract working on those two days ends with 34. The
  // map's operator[] starts a new contract at 0, and repeated weekdays change nothing.
  for (ds->First(); !ds->Eof(); ds->Next())
    FDiasSemana[{ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger()}] |=
        1 << (pl::DayOfWeek(ds->Fields(2)->AsDateTime()) - 1);
}

// Fills two maps that Salario consults in turn: ordinary salaries and teachers' class values. They
// are loaded once so that no query is needed per output line.
void TnmoxDPExportCalculoVtCadastroBase::AbrirCursoresSalario() {
  // Takes the salary rows bearing each contract's latest start date up to the final date. Several
  // rows can share that date, and SEQ then settles their order.
  auto sal = pl::ExecutarSQL(
      "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FS.VALORSAL FROM FUNCCONTRATO FC "
      "JOIN (SELECT F2.CODIGOEMPRESA, F2.CODIGOFUNCCONTR, MAX(F2.DATAINICIAL) AS DATAINICIAL FROM FUNCSALARIO F2 "
      "WHERE F2.DATAINICIAL <= :PDATAFINAL GROUP BY F2.CODIGOEMPRESA, F2.CODIGOFUNCCONTR) FSS ON "
      "FSS.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FSS.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
      "JOIN FUNCSALARIO FS ON FS.CODIGOEMPRESA = FSS.CODIGOEMPRESA AND FS.CODIGOFUNCCONTR = FSS.CODIGOFUNCCONTR "
      "AND FS.DATAINICIAL = FSS.DATAINICIAL "
      "WHERE FC.DATAADM BETWEEN :PDATAINICIAL AND :PDATAFINAL" +
          pl::FilterInterval("FC.CODIGOEMPRESA", FEmpresas) +
          pl::FilterInterval("FC.CODIGOFUNCCONTR", pl::Trim(FCodigoFuncContr)) +
          " ORDER BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FS.SEQ",
      pl::VarArrayOf({pl::Variant::FromDate(FDataFinal), pl::Variant::FromDate(FDataInicial)}));
  // Cleared first because emplace does not replace an entry: values from an earlier run would
  // otherwise win.
  FSalario.clear();
  // The first row of a contract is the one kept. With SEQ 1 at 1500 and SEQ 2 at 1600 on the same
  // date, the map holds 1500. A null amount is stored as 0 and still counts as a salary found.
  for (sal->First(); !sal->Eof(); sal->Next())
    FSalario.emplace(TChave{sal->Fields(0)->AsInteger(), sal->Fields(1)->AsInteger()},
                     sal->Fields(2)->IsNull() ? 0 : sal->Fields(2)->AsFloat());
  // Sums VALORAULA over the rows of the latest start date. There is no admission condition here,
  // so the map can hold contracts the main cursor does not list; they are simply not looked up.
  auto prof = pl::ExecutarSQL(
      "SELECT FCP.CODIGOEMPRESA, FCP.CODIGOFUNCCONTR, SUM(FSP.VALORAULA) AS VALORSAL FROM FUNCCONTRATOPROF FCP "
      "JOIN (SELECT F2.CODIGOEMPRESA, F2.CODIGOFUNCCONTR, MAX(F2.DATAINICIAL) AS DATAINICIAL FROM "
      "FUNCSALARIOPROF F2 WHERE F2.DATAINICIAL <= :PDATAFINAL GROUP BY F2.CODIGOEMPRESA, F2.CODIGOFUNCCONTR) "
      "FSPS ON FSPS.CODIGOEMPRESA = FCP.CODIGOEMPRESA AND FSPS.CODIGOFUNCCONTR = FCP.CODIGOFUNCCONTR "
      "JOIN FUNCSALARIOPROF FSP ON FSP.CODIGOEMPRESA = FSPS.CODIGOEMPRESA AND FSP.CODIGOFUNCCONTR = "
      "FSPS.CODIGOFUNCCONTR AND FSP.DATAINICIAL = FSPS.DATAINICIAL "
      "WHERE FCP.DATAINICIAL <= :PDATAFINAL" +
          pl::FilterInterval("FCP.CODIGOEMPRESA", FEmpresas) +
          pl::FilterInterval("FCP.CODIGOFUNCCONTR", pl::Trim(FCodigoFuncContr)) +
          " GROUP BY FCP.CODIGOEMPRESA, FCP.CODIGOFUNCCONTR",
      pl::VarArrayOf({pl::Variant::FromDate(FDataFinal)}));
  FSalarioProf.clear();
  // The grouping returns one row per company and contract, so emplace meets no duplicate keys
  // here.
  for (prof->First(); !prof->Eof(); prof->Next())
    FSalarioProf.emplace(TChave{prof->Fields(0)->AsInteger(), prof->Fields(1)->AsInteger()},
                         prof->Fields(2)->IsNull() ? 0 : prof->Fields(2)->AsFloat());
}

// --- field rules ----------------------------------------------------------------

TnmoxDPExportCalculoVtCadastroBase::TChave TnmoxDPExportCalculoVtCadastroBase::Chave() const {
  // Key of the current row, in the same company and contract order in which the maps were filled.
  return {Inteiro(FMap->CodigoEmpresa), Inteiro(FMap->CodigoFuncContr)};
}

// The external control code is used when it parses as an integer of at least 1; null, text such as
// "A12", zero and negative values fall back to the contract code. The order export applies the
// same rule, so an employee carries one number in both files.
std::string TnmoxDPExportCalculoVtCadastroBase::Matricula() const {
  std::int64_t externo = 0;
  if (!pl::TryStrToInt64(pl::Trim(Texto(FMap->ControleExterno)), externo)) externo = 0;
  return std::to_string(externo < 1 ? Inteiro(FMap->CodigoFuncContr) : externo);
}

// The teacher salary when there is one, else the salary; a contract in
// neither gets no other employee's salary.
std::string TnmoxDPExportCalculoVtCadastroBase::Salario(bool& encontrado) const {
  double valor = 0;
  encontrado = true;
  // The search is by presence, not by amount: a teacher entry of 0 is still used and reported as
  // found, without trying the other map.
  if (auto p = FSalarioProf.find(Chave()); p != FSalarioProf.end())
    valor = p->second;
  else if (auto s = FSalario.find(Chave()); s != FSalario.end())
    valor = s->second;
  else
    encontrado = false;
  // A contract without a salary reaches this line with 0 and gives 0000000,00. Seven digits, the
  // separator and two decimals fill the ten positions, so 9999999.99 is the largest amount that
  // fits.
  return Zeros(pl::FormatFloat("#####0.00", valor), kLarguraValor);
}

// Metropolitano text loses its accents ("São" becomes "Sao"), while Fortaleza text passes through
// unchanged. Fields that need cleaning in both variants call AlfaNumerico directly.
std::string TnmoxDPExportCalculoVtCadastroBase::Limpo(const pl::MapField& f) const {
  return FMetropolitano ? AlfaNumerico(Texto(f)) : Texto(f);
}

// Messages identify the person by the contract code, even when the line itself carries an external
// code.
std::string TnmoxDPExportCalculoVtCadastroBase::NomeFuncionario() const {
  return "Funcionário " + Texto(FMap->CodigoFuncContr) + " - " + Texto(FMap->NomeFunc);
}

// Works in two passes so that an oversized value stops the run before any salary warning is shown.
// Moves the shared cursor and leaves it on the first row.
void TnmoxDPExportCalculoVtCadastroBase::ValidarLinhas() {
  // Only builds the exception; the throw stays at the call site.
  auto naoCabe = [](const std::string& quem, const char* campo, const std::string& valor, int largura) {
    return pl::Exception(quem + ": o valor " + valor + " não cabe no campo " + campo + " (" +
                         std::to_string(largura) + " posições). Nenhum arquivo foi gerado.");
  };
  // Measured on the digits alone, just as PreencherRegistro writes it: "12.345" counts as five
  // positions and fits.
  const std::string cliente = pl::LimparStrToInteger(FCodigoClienteInterno);
  if (static_cast<int>(cliente.size()) > kLarguraCliente)
    throw naoCabe("Parâmetro Codigo Cliente", "CODIGOCLIENTE", cliente, kLarguraCliente);
  for (FCurDados->First(); !FCurDados->Eof(); FCurDados->Next()) {
    const std::string m = Matricula();
    if (static_cast<int>(m.size()) > kLarguraMatricula)
      throw naoCabe(NomeFuncionario(), "MATRICULA", m, kLarguraMatricula);
    bool achou = false;
    const std::string v = Salario(achou);
    // Salario has already padded the text to the full width, so a longer result means the amount
    // itself has too many digits.
    if (static_cast<int>(v.size()) > kLarguraValor) throw naoCabe(NomeFuncionario(), "VALOR", v, kLarguraValor);
  }
  // One contract can occupy several rows, one per voucher line for instance. This map limits the
  // warning to one per contract; looking up an unseen key inserts false.
  std::map<TChave, bool> avisados;
  for (FCurDados->First(); !FCurDados->Eof(); FCurDados->Next()) {
    bool achou = false;
    Salario(achou);
    if (!achou && !avisados[Chave()]) {
      avisados[Chave()] = true;
      MsgTree(pl::ntMsgAviso, NomeFuncionario() + ": sem salário até " + pl::DateToStr(FDataFinal) +
                                  "; VALOR enviado como 0000000,00.");
    }
  }
  FCurDados->First();
}

// Fills one output line from the current cursor row, called by the generator through OnNeedData.
// Field names must match those declared in CriarLayout, including the ones that exist only for
// Metropolitano. The abbreviation is cut to 20 characters before it is cleaned, so it can end up
// shorter than that.
void TnmoxDPExportCalculoVtCadastroBase::PreencherRegistro(pl::TRecord& r) {
  const TMapDadosExportPedidoVTCadastro& m = *FMap;
  auto set = [&r](const char* campo, const std::string& v) { r.FieldByName(campo)->SetAsString(v); };
  set("CODIGOCLIENTE", Zeros(pl::LimparStrToInteger(FCodigoClienteInterno), 5));
  set("MATRICULA", Zeros(Matricula(), kLarguraMatricula));
  set("USUARIO", Limpo(m.NomeFunc));
  set("ABREVIATURA", AlfaNumerico(pl::Copy(Texto(m.NomeFunc), 1, 20)));
  // Every field is set on every line: an unset one would repeat the line before.
  set("DATANASC", m.DataNasc->IsNull() ? "" : pl::FormatDateTime("dd/mm/yyyy", m.DataNasc->AsDateTime()));
  // Area code 85 and number 33334444 give "85 - 33334444". When both are null only the dash
  // survives the trim, and the test below then leaves the column blank.
  const std::string fone = Texto(m.DDDFone) + " - " + Texto(m.NumeroFone);
  set("TELEFONE", pl::Trim(fone) != "-" ? fone : "");
  set("CPF", pl::FormatCPF(pl::LimparStrToInteger(Texto(m.CPFFunc))));
  set("RG", pl::LimparStrToInteger(Texto(m.NumeroRG)));
  set("ORGAOEMISSOR", Texto(m.DescrOrgaoEmissor));
  set("ENDERECO", Texto(m.EnderFunc) + " " + Texto(m.ComplEnder) + " " +
                      std::to_string(NumeroDoTexto(Texto(m.NumeroEnder))));
  set("BAIRRO", Limpo(m.BairroFunc));
  set("CEP", pl::FormatCEP(Texto(m.CEPFunc), false));
  set("CIDADE", Limpo(m.NomeMunic));
  set("UF", Texto(m.SiglaEstado));
  set("CARGO", Limpo(m.DescrCargo));
  set("NOMEMAE", Limpo(m.NomeDepend));
  set("NUMEROCP", Texto(m.NumeroRegist));
  set("CODIGODEPARTAMENTO", Zeros(std::to_string(Inteiro(m.CodigoEstab)), 3));
  // Uses find rather than operator[], so a contract without schedule days adds no entry to the map
  // and gets "N" on all seven days.
  const auto dias = FDiasSemana.find(Chave());
  for (int d = 0; d < 7; ++d)
    set(kDias[d], dias != FDiasSemana.end() && (dias->second & (1 << d)) ? "S" : "N");
  // CONFORME selects which quantity is ordered: 1 takes QTDEUTIL as a daily order, 2 takes
  // QTDEFIXA as a monthly one. A daily quantity of 2 gives "002", "000" and "D". Any other value,
  // null included, leaves the three strings empty.
  const long long conforme = Inteiro(m.Conforme);
  std::string diarios, mensais, tipo;
  if (conforme == 1) {
    diarios = Zeros(std::to_string(Inteiro(m.QtdeUtil)), 3);
    mensais = "000";
    tipo = "D";
  } else if (conforme == 2) {
    diarios = "000";
    mensais = Zeros(std::to_string(Inteiro(m.QtdeFixa)), 3);
    tipo = "M";
  }
  set("VALESDIARIOS", diarios);
  set("VALESMENSAIS", mensais);
  set("TIPOPEDIDO", tipo);
  if (FMetropolitano) {
    const std::string letra = pl::UpperCase(Texto(m.LetraValeTransporte));
    // Writes every letter column, and only the one equal to the line's letter receives the
    // quantity. With letter "e", type "D" and "002" daily, column E gets "002" and the others
    // "000". The comparison is with the whole text, so a code of two letters matches no column.
    for (const char* l = kLetras; *l; ++l) {
      std::string q = "000";
      if (letra == std::string(1, *l)) q = tipo == "D" ? diarios : tipo == "M" ? mensais : "000";
      set(("QTDEVALELETRA" + std::string(1, *l)).c_str(), q);
    }
    set("QTDEVALEMETROFOR", "000");
  }
  set("DEPARTAMENTO", Limpo(m.DescrOrgan));
  set("CODIGOCENTROCUSTO", Zeros(std::to_string(Inteiro(m.CodigoCentroCusto)), 3));
  set("CENTROCUSTO", Texto(m.DescrCentroCusto));
  // The flag is not needed here, since ValidarLinhas has already issued the warning for contracts
  // without a salary.
  bool achou = false;
  set("VALOR", Salario(achou));
}

// --- file -----------------------------------------------------------------------

void TnmoxDPExportCalculoVtCadastroBase::PrepararNomeArquivo() {
  SetPastaDestino(PastaComBarra(FDiretorio));
  FNomeArquivo = std::string(FMetropolitano ? "CadastroVlMetropolitano_Admissao_entre_"
                                            : "CadastroVlFortaleza_Admissao_entre_") +
                 pl::FormatDateTime("ddmmyyyy", FDataInicial) + "_E_" + pl::FormatDateTime("ddmmyyyy", FDataFinal) +
                 ".alp";
  // Comes last because the question about replacing a file needs both the folder and the name.
  ConfirmarSubstituicaoArquivo(PastaDestino(), FNomeArquivo);
}

// The order matters: the generator is created first, the name is set before the configuration step
// so that GetFileNameArquivo already answers with it, and the columns are added to the configured
// generator last.
void TnmoxDPExportCalculoVtCadastroBase::PrepararGerador() {
  CriarGeradorArquivo();
  PrepararNomeArquivo();
  ConfigurarGeradorArquivo();
  pl::TnFraProgresso* progresso = &GetProgresso();
  // The lambda holds a copy of the pointer because it runs during Generate, long after this
  // method's locals are gone.
  GeneratorFile()->SetProgresso([progresso] { progresso->IncProgressoTotal(); }, true);
  GeneratorFile()->SetSeparator(" ");
  CriarLayout();
}

// Declares the columns in the order in which they stand on the line. PreencherRegistro finds them
// by name, so a renamed column must be renamed there too.
void TnmoxDPExportCalculoVtCadastroBase::CriarLayout() {
  pl::TRecord* r = GeneratorFile()->GetRecords().CreateRecord("");
  // Left-justified with a space fill unless told otherwise. Codes that need leading zeros arrive
  // already padded by Zeros, so the justification does not affect them.
  auto texto = [r](const char* nome, int largura, char fill = ' ') {
    r->CreateFieldToString(nome, largura, fill, pl::taLeftJustify, true, false);
  };
  texto("CODIGOCLIENTE", 5);
  texto("MATRICULA", 8);
  // A spacer: PreencherRegistro assigns it nothing.
  texto("BRANCO", 5);
  texto("USUARIO", 50);
  texto("ABREVIATURA", 20);
  // The date as text: a missing birth date leaves the field blank.
  texto("DATANASC", 10);
  texto("TELEFONE", 20);
  texto("CPF", 14);
  texto("RG", 20);
  texto("ORGAOEMISSOR", 20);
  texto("ENDERECO", 80);
  texto("BAIRRO", 30);
  texto("CEP", 9);
  texto("CIDADE", 50);
  texto("UF", 2);
  texto("CARGO", 20);
  texto("NOMEMAE", 40);
  texto("NUMEROCP", 13);
  texto("NUMEROCE", 10);
  texto("CODIGODEPARTAMENTO", 3);
  for (const char* d : kDias) texto(d, 1);
  // The '0' fill concerns rows whose CONFORME is neither 1 nor 2, for which an empty string is
  // assigned; the other rows bring three digits of their own.
  texto("VALESDIARIOS", 3, '0');
  texto("VALESMENSAIS", 3, '0');
  texto("TIPOPEDIDO", 1);
  // Must use the same flag and letter list as PreencherRegistro, which looks these columns up by
  // name.
  if (FMetropolitano) {
    for (const char* l = kLetras; *l; ++l) texto(("QTDEVALELETRA" + std::string(1, *l)).c_str(), 3);
    texto("QTDEVALEMETROFOR", 3);
  }
  texto("DEPARTAMENTO", 50);
  texto("CODIGOCENTROCUSTO", 3);
  texto("CENTROCUSTO", 50);
  texto("VALOR", 10);
  // Checked before the file is opened: codes and amounts are never cut.
  for (const char* campo : {"CODIGOCLIENTE", "MATRICULA", "VALOR"}) r->FieldByName(campo)->SetRecusarExcesso(true);
  r->SetOnNeedData([this](pl::TFilerFile*, pl::TRecord* rec, bool&) { PreencherRegistro(*rec); });
  // Advances first and then reports whether a row remains. The first line is therefore taken from
  // wherever the cursor already stands, which is why Executar rewinds it before generating.
  r->SetOnNextRecord([this](pl::TFilerFile*, pl::TRecord*, bool& mais) {
    FCurDados->Next();
    mais = !FCurDados->Eof();
  });
}

void TnmoxDPExportCalculoVtCadastroBase::Executar() {
  pl::TnDMDovodOroza::Executar();
  pl::TnFraProgresso& progresso = GetProgresso();
  progresso.SetEhCircularParcial(true);
  progresso.SetTextoParcial("Processando Arquivo, Aguarde...");
  // Cleanup for every way out of the method: early returns, exceptions and normal completion. The
  // generator is released before the cursor that its callbacks read, and FMap is cleared before
  // the object it points into is destroyed. The inner catch is needed because an exception leaving
  // a destructor during unwinding would end the program.
  struct TFim {
    TnmoxDPExportCalculoVtCadastroBase* t;
    ~TFim() {
      // Empty when the run ended before PrepararGerador, for instance with no rows to export.
      if (t->GeneratorFile()) {
        try {
          t->GeneratorFile()->Close();
        } catch (...) {
        }
      }
      t->GetProgresso().Esconder();
      t->SetGeneratorFile(nullptr);
      t->FMap = nullptr;
      t->FCurDados.reset();
    }
  } fim{this};
  CarregarDados();
  // Nothing to register: no file and no overwrite question.
  if (FCurDados->IsEmpty()) {
    // The two variants report an empty result differently: as an error for Metropolitano, as a
    // confirmation for Fortaleza.
    if (FMetropolitano)
      MsgTree(pl::ntMsgErro, "Não existe informações na base de dados para gerar o Arquivo");
    else
      MsgTree(pl::ntMsgConfirmacao, "Não existe informação para gerar o arquivo!");
    return;
  }
  // Turns a value that does not fit into a message and stops while nothing has been prepared or
  // opened.
  try {
    ValidarLinhas();
  } catch (const pl::Exception& e) {
    MsgTree(pl::ntMsgErro, std::string("Processo concluído com falha: ") + e.what());
    return;
  }
  // Placed after the validation so that the question about replacing an existing file arises only
  // for a run that is about to write.
  PrepararGerador();
  FCurDados->First();
  GeneratorFile()->Open();
  progresso.ConfigurarProgressoTotal(*FCurDados);
  try {
    GeneratorFile()->Generate();
    // Closed inside the try and ahead of the success message, so an error on closing is reported
    // as a failure.
    GeneratorFile()->Close();
    MsgTree(pl::ntMsgConfirmacao, "Processo concluído com sucesso! " +
                                      (pl::EhCloud() ? std::string() : PastaDestino() + GetFileNameArquivo()));
  } catch (const std::exception& e) {
    // A second error while closing is swallowed, so the message below still reports the original
    // one.
    try {
      GeneratorFile()->Close();
    } catch (...) {
    }
    MsgTree(pl::ntMsgErro, std::string("Processo concluído com falha: ") + e.what());
  }
}

// Registers both variants with the class registry. Their shared base is left out, as its
// constructor is protected and it serves only for derivation.
PL_REGISTER_CLASS(TnmoxDPExportCalculoVtFortalezaCadastro);
PL_REGISTER_CLASS(TnmoxDPExportCalculoVtMetropolitanoCadastro);
