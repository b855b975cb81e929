/*
 * Writes a transport-voucher order as one fixed-width, numbered line per grouped row of daily
 * voucher quantities. GerarArquivoPedido controls the run: CarregarDados opens the cursor, and if
 * it is empty the user may start the calculation module, after which the data is loaded again.
 * MontarLinha turns a row into its registration number, days, vouchers and amount. Both
 * ValidarLinhas and the generator callback call it, so the values checked are the values written.
 * The cursor, FMap and the line counter FSeq are shared by these steps and renewed on each load.
 */
#include "staffdesk/providerfiles/transport/nmoxDPExportPedidoVt.h"

#include <cmath>
#include <cstdint>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/GeneratorFile.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"
#include "platform/ui/TipoMensagem.h"
#include "staffdesk/providerfiles/benefits/nmoxOExportBeneficio.h"

namespace {

// Gives a whole day, or 0 for a blank parameter, so that the range check and the query bounds do
// not depend on a time of day.
pl::TDateTime DataParam(const std::string& t) {
  return pl::Trim(t).empty() ? 0 : pl::DateOf(pl::StrToDate(pl::Trim(t)));
}

std::string Texto(const pl::MapField& f) { return f->IsNull() ? std::string() : f->AsString(); }
// Null gives 0; other values are rounded to the nearest integer rather than truncated, so a count
// held as 21.9999 still reads as 22.
long long Inteiro(const pl::MapField& f) {
  return f->IsNull() ? 0 : static_cast<long long>(std::llround(f->AsFloat()));
}
// A null amount counts as zero, so an employee without a recorded card balance has nothing
// deducted.
double Valor(const pl::MapField& f) { return f->IsNull() ? 0 : f->AsFloat(); }

std::string Zeros(const std::string& v, int n) { return pl::PreencherEsquerda(v, n, "0"); }

// Takes whole cents so that sums and differences stay exact until the text is made: 14800 becomes
// 148 with two decimals.
std::string FormatarValor(long long centavos) {
  return pl::FormatFloat("#####0.00", static_cast<double>(centavos) / 100.0);
}

// Asked by GerarArquivoPedido when the period has no rows.
const char* const kSemCalculo =
    "Não foi identificado cálculo para o período pré estabelecido, deseja executá-lo?";

// Widths of the fields the checks look at.
constexpr int kLarguraMatricula = 8, kLarguraDias = 3, kLarguraVales = 3, kLarguraValor = 7,
              kLarguraCliente = 5, kLarguraSeq = 5;

// The second form picks these entries by index, so inserting or moving an item here changes that
// form too.
const pl::ParamItemDef kFormFortaleza[] = {
    {.Alias = "pDataInicial",
     .Caption = "Data Inicial do Pedido",
     .Dicionario = "DICDATA",
     .Hint = "Informe a Data Inicial do Pedido",
     .Requerid = true},
    {.Alias = "pDataFinal",
     .Caption = "Data Final do Pedido",
     .Dicionario = "DICDATA",
     .Hint = "Informe a Data Final do Pedido",
     .Requerid = true},
    {.Alias = "pDataPedido",
     .Caption = "Data do Pedido",
     .Dicionario = "DICDATA",
     .Hint = "Informe a Data do Pedido",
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
     .Caption = "Funcionário",
     .Dicionario = "CodigoFuncContr",
     .ConsultMultSelect = true,
     .Hint = "Código do Funcionário"},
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

// Entry 3 is replaced by a version with its own caption, and the category is inserted before
// entries 9 and 10, the voucher scale and the destination folder.
const pl::ParamItemDef kFormMetropolitano[] = {
    kFormFortaleza[0],
    kFormFortaleza[1],
    kFormFortaleza[2],
    {.Alias = "pCodigoClienteInterno",
     .Caption = "Código Cliente",
     .Dicionario = "DICINTEIRO5",
     .Hint = "Informar o Código do Cliente junto a empresa de Transporte",
     .Requerid = true},
    kFormFortaleza[4],
    kFormFortaleza[5],
    kFormFortaleza[6],
    kFormFortaleza[7],
    kFormFortaleza[8],
    {.Alias = "pCodigoCategoriaVT",
     .Caption = "Categoria do Pedido",
     .Dicionario = "DICTEXTO",
     .Requerid = true},
    kFormFortaleza[9],
    kFormFortaleza[10],
};

}  // namespace

// --- menu and panel -------------------------------------------------------------

void TnmoxDPExportPedidoVtFortaleza::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                      const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos\\20 Benefício\\40 VTE Fortaleza";
  a.SetCaption("Pedido Urbano");
}
std::span<const pl::ParamItemDef> TnmoxDPExportPedidoVtFortaleza::FormParams() const { return kFormFortaleza; }

void TnmoxDPExportPedidoVtMetropolitano::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                          const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos\\20 Benefício\\45 VTE Metropolitano";
  a.SetCaption("Pedido");
}
std::span<const pl::ParamItemDef> TnmoxDPExportPedidoVtMetropolitano::FormParams() const {
  return kFormMetropolitano;
}

// After the inherited checks, refuses a reversed period; equal dates are accepted. The checks on
// the category follow for Metropolitano alone, whose form is the one that has this parameter.
void TnmoxDPExportPedidoVtBase::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  if (DataParam(Param("pDataInicial")) > DataParam(Param("pDataFinal")))
    throw pl::EnParam(Item("pDataInicial"), "Data Inicial não pode ser maior que a Data Final.");
  if (!FMetropolitano) return;
  const std::string categoria = Param("pCodigoCategoriaVT");
  // Category 0 belongs to the urban order: the Fortaleza query selects exactly the lines whose
  // category is null or 0.
  if (categoria == "0") throw pl::EnParam(Item("pCodigoCategoriaVT"), "Categoria Inválida para Pedido Metropolitano.");
  // The order's category field holds one character: a longer code would be
  // filed under another category.
  if (pl::Length(categoria) > 1)
    throw pl::EnParam(Item("pCodigoCategoriaVT"),
                      "Categoria " + categoria +
                          " não cabe no campo CATEGORIAPEDIDO (1 posição): informe uma categoria de um caractere.");
}

void TnmoxDPExportPedidoVtBase::DepoisConfigurar(pl::TnFrmVisual& form) {
  form.Caption = "Pedido Urbano";
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

void TnmoxDPExportPedidoVtBase::Executar() {
  // The inherited step comes before the export, which relies on parameters and on the progress
  // panel.
  pl::TnDMDovodOroza::Executar();
  GerarArquivoPedido();
}

// --- line rules -----------------------------------------------------------------

TLinhaPedidoVt TnmoxDPExportPedidoVtBase::MontarLinha(const TMapDadosExportPedidoVT& m) {
  TLinhaPedidoVt l;
  // The registration file's rule: an external code that is no positive
  // number leaves the employee under the contract code.
  std::int64_t matricula = 0;
  if (!pl::TryStrToInt64(pl::Trim(Texto(m.CodigoFuncContr)), matricula) || matricula < 1)
    matricula = Inteiro(m.Contrato);
  // Going through the integer drops leading zeros, so "00123" becomes "123"; the callback pads it
  // to the column width again.
  l.Matricula = std::to_string(matricula);
  // Number of distinct dates in the period, as counted by the query, while QtdePasse is the
  // quantity for one day.
  const long long dias = Inteiro(m.QtdDia);
  const long long passes = Inteiro(m.QtdePasse);
  const long long conforme = Inteiro(m.Conforme);
  // With 22 days and 2 vouchers a day, CONFORME 1 gives days "22" and vouchers "2". CONFORME 2
  // gives days "000" and the period total "44". Any other value leaves both texts empty, and the
  // callback then writes empty fields.
  if (conforme == 1) {
    l.Dias = std::to_string(dias);
    l.ValesDiarios = std::to_string(passes);
  } else if (conforme == 2) {
    l.Dias = "000";
    l.ValesDiarios = std::to_string(dias * passes);
  }
  // The amount is days times vouchers times fare, whatever CONFORME says: 22 x 2 x 4.50 is 198.00,
  // held as 19800 cents. Rounding to a whole number of cents removes the residue of binary
  // fractions before the subtraction.
  const long long pedido = std::llround(static_cast<double>(passes * dias) * Valor(m.ValorPasse) * 100.0);
  const long long saldo = std::llround(Valor(m.SaldoCartao) * 100.0);
  l.ValorPedido = static_cast<double>(pedido) / 100.0;
  l.Saldo = static_cast<double>(saldo) / 100.0;
  // With a balance of 50.00 the order is 19800 - 5000 = 14800 cents. With 250.00 the difference is
  // -5200, which the next step turns into 0.
  long long valor = pedido - saldo;
  // No operator credits a negative amount: a balance that covers the period
  // orders nothing.
  if (valor < 0) {
    // Remembered so that ValidarLinhas can explain the zero amount to the user. Equal balance and
    // order give 0 without setting it.
    l.SaldoCobre = true;
    valor = 0;
  }
  l.Valor = FormatarValor(valor);
  return l;
}

// Uses Contrato, the real contract code, because CodigoFuncContr may hold the external code
// instead.
std::string TnmoxDPExportPedidoVtBase::NomeFuncionario() const {
  return "Funcionário " + Texto(FMap->Contrato) + " - " + Texto(FMap->NomeFunc);
}

// The first pass throws on a value too wide for its column; the second issues the balance
// warnings. Kept apart, no warning appears for a run that is then refused. The shared cursor is
// moved and ends on the first row.
void TnmoxDPExportPedidoVtBase::ValidarLinhas() {
  auto naoCabe = [](const std::string& quem, const char* campo, const std::string& valor, int largura) {
    return pl::Exception(quem + ": o valor " + valor + " não cabe no campo " + campo + " (" +
                         std::to_string(largura) + " posições). Nenhum arquivo foi gerado.");
  };
  const std::string cliente = pl::LimparStrToInteger(FCodigoClienteInterno);
  if (static_cast<int>(cliente.size()) > kLarguraCliente)
    throw naoCabe("Parâmetro Codigo Cliente", "CODIGOCLIENTE", cliente, kLarguraCliente);
  // Each row takes one sequence number, so more than 99999 rows cannot be numbered in five
  // positions. It is checked before the rows are walked.
  if (FCurDados->RecordCount() > 99999)
    throw naoCabe("Pedido", "SEQ", std::to_string(FCurDados->RecordCount()), kLarguraSeq);
  for (FCurDados->First(); !FCurDados->Eof(); FCurDados->Next()) {
    const TLinhaPedidoVt l = MontarLinha(*FMap);
    const std::string quem = NomeFuncionario();
    if (static_cast<int>(l.Matricula.size()) > kLarguraMatricula)
      throw naoCabe(quem, "MATRICULA", l.Matricula, kLarguraMatricula);
    if (static_cast<int>(l.Dias.size()) > kLarguraDias) throw naoCabe(quem, "DIAS", l.Dias, kLarguraDias);
    // For a monthly order this is the product of days and vouchers, which can outgrow three
    // digits: 31 days of 33 vouchers make 1023 and stop the run.
    if (static_cast<int>(l.ValesDiarios.size()) > kLarguraVales)
      throw naoCabe(quem, "VALESDIARIOS", l.ValesDiarios, kLarguraVales);
    // Four digits, the separator and two decimals fill the seven positions, so 9999.99 is the
    // highest amount accepted.
    if (static_cast<int>(l.Valor.size()) > kLarguraValor) throw naoCabe(quem, "VALOR", l.Valor, kLarguraValor);
  }
  for (FCurDados->First(); !FCurDados->Eof(); FCurDados->Next()) {
    const TLinhaPedidoVt l = MontarLinha(*FMap);
    if (l.SaldoCobre)
      MsgTree(pl::ntMsgAviso, NomeFuncionario() + ": o saldo do cartão (" +
                                  pl::FormatFloat("#####0.00", l.Saldo) + ") cobre o valor pedido (" +
                                  pl::FormatFloat("#####0.00", l.ValorPedido) + "); valor do pedido 0,00.");
  }
  FCurDados->First();
}

// --- data -----------------------------------------------------------------------

void TnmoxDPExportPedidoVtBase::CarregarDados() {
  FDataInicial = DataParam(Param("pDataInicial"));
  FDataFinal = DataParam(Param("pDataFinal"));
  FDataPedido = DataParam(Param("pDataPedido"));
  // The first day of the month in which the period starts. A period from the 26th to the 25th
  // belongs to its starting month. CalcularValeTransporte hands this date to the calculation.
  FCompet = pl::DateOf(pl::StartOfTheMonth(FDataInicial));
  FCodigoClienteInterno = Param("pCodigoClienteInterno");
  FCodigoEmpresa = Param("pCodigoEmp");
  FCodigoEstab = Param("pCodigoEstab");
  FCodigoFuncContr = Param("pCodigoFunc");
  FCodigoOutEmp = Param("pCodigoOutEmp");
  FCodigoEscVt = Param("pCodigoEscVt");
  if (FMetropolitano) FCodigoCategoriaVt = Param("pCodigoCategoriaVT");
  FDiretorio = Param("pDiretorio");
  FCodigoGrupoProc = pl::StrToIntDef(pl::Trim(Param("pCodigoGrupoProc")), 0);

  const std::string empresas = pl::EmpresasGrupoCalculo(FCodigoGrupoProc, pl::Trim(FCodigoEmpresa), true);
  // The text is appended straight after a condition, so each filter has to supply its own AND.
  // These are the aliases of the general statement; the Firebird one needs the same filters split
  // in two.
  std::string filtro = pl::FilterInterval("Q.CODIGOEMPRESA", empresas) +
                       pl::FilterInterval("FL.CODIGOESTAB", pl::Trim(FCodigoEstab)) +
                       pl::FilterInterval("Q.CODIGOFUNCCONTR", pl::Trim(FCodigoFuncContr)) +
                       pl::FilterInterval("FOE.CODIGOOUTEMP", pl::Trim(FCodigoOutEmp)) +
                       pl::FilterInterval("VTD.CODIGOESCVT", pl::Trim(FCodigoEscVt));
  if (FMetropolitano) filtro += pl::FilterInterval("LP.CATEGORIAVALETRANSPORTE", pl::Trim(FCodigoCategoriaVt));
  // Fortaleza restricts the lines to a null or zero category within the join. Metropolitano leaves
  // that to the category filter. In both, the WHERE clause ties the daily rows to the line.
  const std::string linhas =
      FMetropolitano ? "JOIN ESCALAVTDET VTD ON VTD.CODIGOESCVT = Q.CODIGOESCVT AND VTD.CODIGOLINHAVT = "
                       "QDET.CODIGOLINHAVT "
                       "JOIN LINHATRANSP LP ON LP.CODIGOLINHAVT = VTD.CODIGOLINHAVT "
                     : "JOIN ESCALAVTDET VTD ON VTD.CODIGOESCVT = Q.CODIGOESCVT "
                       "JOIN LINHATRANSP LP ON LP.CODIGOLINHAVT = VTD.CODIGOLINHAVT AND "
                       "(LP.CATEGORIAVALETRANSPORTE IS NULL OR LP.CATEGORIAVALETRANSPORTE = 0) ";
  // Rows are grouped by quantity and fare as well as by contract, so a fare that changes during
  // the period gives separate rows: 10 days at 4.50 and 12 days at 5.00, for example.
  // COUNT(DISTINCT) counts a date once within its group. The order is by name, company and code,
  // and the sequence numbers in the file follow it.
  const std::string sql =
      "SELECT Q.CODIGOEMPRESA, "
      "CASE WHEN FCC.CONTROLEEXTERNO IS NOT NULL THEN FCC.CONTROLEEXTERNO "
      "ELSE CAST(Q.CODIGOFUNCCONTR AS VARCHAR(20)) END AS CODIGOFUNCCONTR, "
      "FP.NOMEFUNC, VTD.CONFORME, Q.SALDOCARTAO, COUNT(DISTINCT QDET.DATA) AS QTDDIA, QDET.QTDEPASSE, "
      "QDET.VALORPASSE, Q.CODIGOFUNCCONTR AS CONTRATO "
      "FROM QTDEVTRANSP Q "
      "JOIN QTDEVTRANSPDET QDET ON QDET.CODIGOEMPRESA = Q.CODIGOEMPRESA AND QDET.CODIGOFUNCCONTR = "
      "Q.CODIGOFUNCCONTR AND QDET.COMPET = Q.COMPET "
      "JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = Q.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = Q.CODIGOFUNCCONTR "
      "LEFT JOIN FUNCCOMPL FCC ON FCC.CODIGOEMPRESA = Q.CODIGOEMPRESA AND FCC.CODIGOFUNCCONTR = "
      "Q.CODIGOFUNCCONTR "
      "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      // The latest transfer on or before the end, read once per contract.
      "JOIN (SELECT FL2.CODIGOEMPRESA, FL2.CODIGOFUNCCONTR, MAX(FL2.DATATRANSF) AS DATATRANSF FROM FUNCLOCAL FL2 "
      "WHERE FL2.DATATRANSF <= :PDATAFINAL GROUP BY FL2.CODIGOEMPRESA, FL2.CODIGOFUNCCONTR) FLM ON "
      "FLM.CODIGOEMPRESA = Q.CODIGOEMPRESA AND FLM.CODIGOFUNCCONTR = Q.CODIGOFUNCCONTR "
      "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FLM.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FLM.CODIGOFUNCCONTR "
      "AND FL.DATATRANSF = FLM.DATATRANSF " +
      linhas +
      "LEFT JOIN FUNCOUTRAEMP FOE ON FOE.CODIGOEMPRESA = Q.CODIGOEMPRESA AND FOE.CODIGOFUNCCONTR = "
      "Q.CODIGOFUNCCONTR AND FOE.DATAINICIAL = FL.DATATRANSF "
      "WHERE QDET.CODIGOLINHAVT = LP.CODIGOLINHAVT AND QDET.DATA BETWEEN :PDATAINICIAL AND :PDATAFINAL" +
      filtro +
      " GROUP BY Q.CODIGOEMPRESA, Q.CODIGOFUNCCONTR, FCC.CONTROLEEXTERNO, FP.NOMEFUNC, VTD.CONFORME, "
      "Q.SALDOCARTAO, QDET.QTDEPASSE, QDET.VALORPASSE "
      "ORDER BY 3, 1, 2";
  // Firebird walks the daily rows first and reads each contract's rows once
  // per day (22 lookups of eight tables per contract): the same statement
  // with the contract's rows gathered first reads them once per contract.
  const auto* con = pl::nDMConexao();
  // Without a connection object the general statement is chosen.
  const bool firebird = con && con->PegarTipoCon() == pl::TTipoCon::FireBird;
  // These filters go inside the derived table, where the aliases Q, FL and FOE exist. The
  // conditions on VTD and LP refer to tables joined outside it and are collected separately below.
  const std::string filtroContrato = pl::FilterInterval("Q.CODIGOEMPRESA", empresas) +
                                     pl::FilterInterval("FL.CODIGOESTAB", pl::Trim(FCodigoEstab)) +
                                     pl::FilterInterval("Q.CODIGOFUNCCONTR", pl::Trim(FCodigoFuncContr)) +
                                     pl::FilterInterval("FOE.CODIGOOUTEMP", pl::Trim(FCodigoOutEmp));
  std::string filtroLinha = pl::FilterInterval("VTD.CODIGOESCVT", pl::Trim(FCodigoEscVt));
  if (FMetropolitano) filtroLinha += pl::FilterInterval("LP.CATEGORIAVALETRANSPORTE", pl::Trim(FCodigoCategoriaVt));
  // Must return the same column names and meanings as the general statement, since both feed the
  // same field map; a change to one belongs in the other. WHERE 1 = 1 gives the contract filters a
  // condition to follow. The daily rows are joined on C.CONTRATO, because C.CODIGOFUNCCONTR may be
  // the external code.
  const std::string sqlFirebird =
      "SELECT C.CODIGOEMPRESA, C.CODIGOFUNCCONTR, C.NOMEFUNC, VTD.CONFORME, C.SALDOCARTAO, "
      "COUNT(DISTINCT QDET.DATA) AS QTDDIA, QDET.QTDEPASSE, QDET.VALORPASSE, C.CONTRATO "
      "FROM (SELECT Q.CODIGOEMPRESA, "
      "CASE WHEN FCC.CONTROLEEXTERNO IS NOT NULL THEN FCC.CONTROLEEXTERNO "
      "ELSE CAST(Q.CODIGOFUNCCONTR AS VARCHAR(20)) END AS CODIGOFUNCCONTR, FCC.CONTROLEEXTERNO, "
      "FP.NOMEFUNC, Q.SALDOCARTAO, Q.CODIGOFUNCCONTR AS CONTRATO, Q.COMPET, Q.CODIGOESCVT "
      "FROM QTDEVTRANSP Q "
      "JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = Q.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = Q.CODIGOFUNCCONTR "
      "LEFT JOIN FUNCCOMPL FCC ON FCC.CODIGOEMPRESA = Q.CODIGOEMPRESA AND FCC.CODIGOFUNCCONTR = "
      "Q.CODIGOFUNCCONTR "
      "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "JOIN (SELECT FL2.CODIGOEMPRESA, FL2.CODIGOFUNCCONTR, MAX(FL2.DATATRANSF) AS DATATRANSF FROM FUNCLOCAL FL2 "
      "WHERE FL2.DATATRANSF <= :PDATAFINAL GROUP BY FL2.CODIGOEMPRESA, FL2.CODIGOFUNCCONTR) FLM ON "
      "FLM.CODIGOEMPRESA = Q.CODIGOEMPRESA AND FLM.CODIGOFUNCCONTR = Q.CODIGOFUNCCONTR "
      "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FLM.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FLM.CODIGOFUNCCONTR "
      "AND FL.DATATRANSF = FLM.DATATRANSF "
      "LEFT JOIN FUNCOUTRAEMP FOE ON FOE.CODIGOEMPRESA = Q.CODIGOEMPRESA AND FOE.CODIGOFUNCCONTR = "
      "Q.CODIGOFUNCCONTR AND FOE.DATAINICIAL = FL.DATATRANSF "
      "WHERE 1 = 1" + filtroContrato + ") C "
      "JOIN ESCALAVTDET VTD ON VTD.CODIGOESCVT = C.CODIGOESCVT "
      "JOIN LINHATRANSP LP ON LP.CODIGOLINHAVT = VTD.CODIGOLINHAVT " +
      std::string(FMetropolitano ? "" : "AND (LP.CATEGORIAVALETRANSPORTE IS NULL OR LP.CATEGORIAVALETRANSPORTE = 0) ") +
      "JOIN QTDEVTRANSPDET QDET ON QDET.CODIGOEMPRESA = C.CODIGOEMPRESA AND QDET.CODIGOFUNCCONTR = C.CONTRATO "
      "AND QDET.COMPET = C.COMPET AND QDET.CODIGOLINHAVT = LP.CODIGOLINHAVT "
      "WHERE QDET.DATA BETWEEN :PDATAINICIAL AND :PDATAFINAL" +
      filtroLinha +
      " GROUP BY C.CODIGOEMPRESA, C.CONTRATO, C.CONTROLEEXTERNO, C.CODIGOFUNCCONTR, C.NOMEFUNC, VTD.CONFORME, "
      "C.SALDOCARTAO, QDET.QTDEPASSE, QDET.VALORPASSE "
      "ORDER BY 3, 1, 2";
  // One pair of values serves both statements, because each mentions :PDATAFINAL before
  // :PDATAINICIAL.
  FCurDados = pl::ExecutarSQL(
      firebird ? sqlFirebird : sql,
      pl::VarArrayOf({pl::Variant::FromDate(FDataFinal), pl::Variant::FromDate(FDataInicial)}));
  // Refers to the cursor just opened and follows its current row; it becomes invalid once
  // FCurDados is reset.
  FMap = &FCurDados->Map<TMapDadosExportPedidoVT>();
  // Restarts the numbering with every load, so the file begins at 00001.
  FSeq = 0;
}

// --- file -----------------------------------------------------------------------

void TnmoxDPExportPedidoVtBase::PrepararNomeArquivo() {
  SetPastaDestino(PastaComBarra(FDiretorio));
  FNomeArquivo = std::string(FMetropolitano ? "PedidoVlMetropolitano_Admissao_entre_"
                                            : "PedidoVlFortaleza_Admissao_entre_") +
                 pl::FormatDateTime("ddmmyyyy", FDataInicial) + "_E_" + pl::FormatDateTime("ddmmyyyy", FDataFinal) +
                 ".alp";
  ConfirmarSubstituicaoArquivo(PastaDestino(), FNomeArquivo);
}

// The name is fixed before the generator is configured, and the layout comes last because it adds
// its record to that generator.
void TnmoxDPExportPedidoVtBase::PrepararGerador() {
  CriarGeradorArquivo();
  PrepararNomeArquivo();
  ConfigurarGeradorArquivo();
  pl::TnFraProgresso* progresso = &GetProgresso();
  // The pointer is captured by value: the callback runs during Generate, when this local no longer
  // exists.
  GeneratorFile()->SetProgresso([progresso] { progresso->IncProgressoTotal(); }, true);
  GeneratorFile()->SetSeparator(" ");
  CriarLayout();
}

// Columns are created in the order of the line. Their widths come from the constants that
// ValidarLinhas checks, so limits and layout change together.
void TnmoxDPExportPedidoVtBase::CriarLayout() {
  pl::TRecord* r = GeneratorFile()->GetRecords().CreateRecord("");
  r->CreateFieldToString("CODIGOCLIENTE", kLarguraCliente, ' ', pl::taLeftJustify, true, false);
  r->CreateFieldToDate("DATAPEDIDO", "dd/mm/yyyy", 10);
  r->CreateFieldToString("MATRICULA", kLarguraMatricula, ' ', pl::taLeftJustify, true, false);
  r->CreateFieldToString("DIAS", kLarguraDias, '0', pl::taLeftJustify, true, false);
  r->CreateFieldToString("VALESDIARIOS", kLarguraVales, '0', pl::taLeftJustify, true, false);
  r->CreateFieldToString("VALOR", kLarguraValor, ' ', pl::taLeftJustify, true, false);
  // One position, which is why ValidarDado refuses a category longer than one character.
  if (FMetropolitano) r->CreateFieldToString("CATEGORIAPEDIDO", 1, ' ', pl::taLeftJustify, true, false);
  r->CreateFieldToString("SEQ", kLarguraSeq, ' ', pl::taLeftJustify, true, false);
  // The checks ran before: nothing may be cut on the way to the file.
  for (const char* campo : {"CODIGOCLIENTE", "MATRICULA", "DIAS", "VALESDIARIOS", "VALOR", "SEQ"})
    r->FieldByName(campo)->SetRecusarExcesso(true);
  // Runs once per output line. The counter is raised before use, and MontarLinha is called again
  // for the row the cursor stands on.
  r->SetOnNeedData([this](pl::TFilerFile*, pl::TRecord* rec, bool&) {
    ++FSeq;
    const TLinhaPedidoVt l = MontarLinha(*FMap);
    rec->FieldByName("CODIGOCLIENTE")->SetAsString(Zeros(pl::LimparStrToInteger(FCodigoClienteInterno), 5));
    rec->FieldByName("DATAPEDIDO")->SetAsDateTime(FDataPedido);
    rec->FieldByName("MATRICULA")->SetAsString(Zeros(l.Matricula, kLarguraMatricula));
    // Every field is set on every line: an unset one would repeat the line before.
    rec->FieldByName("DIAS")->SetAsString(l.Dias.empty() ? "" : Zeros(l.Dias, kLarguraDias));
    rec->FieldByName("VALESDIARIOS")
        ->SetAsString(l.ValesDiarios.empty() ? "" : Zeros(l.ValesDiarios, kLarguraVales));
    rec->FieldByName("VALOR")->SetAsString(Zeros(l.Valor, kLarguraValor));
    if (FMetropolitano) rec->FieldByName("CATEGORIAPEDIDO")->SetAsString(FCodigoCategoriaVt);
    rec->FieldByName("SEQ")->SetAsString(Zeros(std::to_string(FSeq), kLarguraSeq));
  });
  // The step happens after a line has been written, so the cursor must already be on its first row
  // when Generate begins.
  r->SetOnNextRecord([this](pl::TFilerFile*, pl::TRecord*, bool& mais) {
    FCurDados->Next();
    mais = !FCurDados->Eof();
  });
}

// --- calculation on demand ------------------------------------------------------

void TnmoxDPExportPedidoVtBase::ValidarPeriodoCalculo() {
  if (pl::ModoTeste()) return;
  if (pl::DaysBetween(FDataInicial, FDataFinal) + 1 > 32)
    throw pl::EnParam(Item("pDataInicial"),
                      pl::StringReplace("Data Inicial e Final %0:s não podem ter mais de 32 dias de diferença!",
                                        "%0:s", "do Vale Transporte"));
}

// Creates the calculation module by class name, fills its form with this order's parameters and
// runs it. The caller then reloads the data, so the result travels through the database and not
// through a return value.
void TnmoxDPExportPedidoVtBase::CalcularValeTransporte() {
  // Checked before the module is created, so a period that is too long leaves nothing to destroy.
  ValidarPeriodoCalculo();
  constexpr const char* kClasse = "TnmoxDPCalculoVtNP";
  constexpr const char* kNome = "CalculoVtNP";
  pl::TnComponent* dm = pl::CriarDM(kClasse, nullptr, kNome);
  // Destroys the module on every exit, including an exception from the calculation. It is declared
  // after the creation, so it does not run if the creation itself throws.
  struct TDestruir {
    ~TDestruir() { pl::DestruirDM(kClasse, kNome); }
  } destruir;
  // The result is null both when no component was created and when it is of another type, so a
  // single test covers the two cases.
  auto* calculo = dynamic_cast<pl::TnDMDovodOroza*>(dm);
  if (!calculo) throw pl::Exception("TnmoxDPCalculoVtNP.Executar: não disponível ainda");
  calculo->CriarForm();
  calculo->SetExecucaoHost(false);
  calculo->SetMsgTreeExibir(true);
  // Passes on this run's own message list, so the calculation's messages appear together with
  // those of the export.
  calculo->SetMsgTreeLista(GetMsgTreeLista());
  calculo->Item("Compet").SetAsDate(FCompet);
  // Pairs each parameter of the calculation with the text typed for the order. The selections this
  // form does not offer are passed as empty strings.
  const std::pair<const char*, std::string> valores[] = {
      {"DataInicial", Param("pDataInicial")},
      {"DataFinal", Param("pDataFinal")},
      {"Recalcular", "1"},
      {"CodigoGrupoProc", Param("pCodigoGrupoProc")},
      {"Empresas", Param("pCodigoEmp")},
      {"Estabelecimentos", Param("pCodigoEstab")},
      {"Organogramas", ""},
      {"Funcionarios", Param("pCodigoFunc")},
      {"Sindicatos", ""},
  };
  for (const auto& [alias, valor] : valores) calculo->SetControlValues(alias, valor);
  // The order gives no absence window: the previous month's absences are not discounted.
  calculo->SetControlValues("pDescontarMesAnterior", "1");
  calculo->Item("CalculoExterno").SetAsBoolean(true);
  calculo->Executar();
}

// The body repeats only after a calculation; all other paths return. If the calculation produces
// no rows for the period, the question is asked again, and the user can end there.
void TnmoxDPExportPedidoVtBase::GerarArquivoPedido() {
  for (;;) {
    pl::TnFraProgresso& progresso = GetProgresso();
    progresso.SetEhCircularParcial(true);
    progresso.SetTextoParcial("Processando Arquivo, Aguarde...");
    // Declared inside the loop, so it also runs on continue: the old cursor and its map are
    // released before the next load. The generator goes first because its callbacks read that
    // cursor. The catch keeps an exception from leaving the destructor.
    struct TFim {
      TnmoxDPExportPedidoVtBase* t;
      ~TFim() {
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
    if (FCurDados->RecordCount() < 1) {
      // "Não" is the default: an unattended run never calculates on its own.
      if (pl::nMessageDlg(kSemCalculo, pl::mtConfirmation, {"Sim", "Não"}, 1, 1) != 0) return;
      // Reached only with answer 0, "Sim". An exception from the calculation is not caught here:
      // it leaves the method after the cleanup.
      CalcularValeTransporte();
      continue;
    }
    // A value that does not fit ends the run with a message, before a generator exists or a file
    // is opened.
    try {
      ValidarLinhas();
    } catch (const pl::Exception& e) {
      MsgTree(pl::ntMsgErro, std::string("Processo concluído com falha: ") + e.what());
      return;
    }
    // Comes after the validation, so the question about replacing a file is put only when the
    // lines are known to fit.
    PrepararGerador();
    FCurDados->First();
    GeneratorFile()->Open();
    progresso.ConfigurarProgressoTotal(*FCurDados);
    try {
      GeneratorFile()->Generate();
      // Closing belongs to the guarded part: if it fails, the user gets the failure message and
      // not the confirmation.
      GeneratorFile()->Close();
      MsgTree(pl::ntMsgConfirmacao, "Processo concluído com sucesso! " +
                                        (pl::EhCloud() ? std::string() : PastaDestino() + GetFileNameArquivo()));
    } catch (const std::exception& e) {
      // Any error from this second close is dropped so that the original cause is the one
      // reported.
      try {
        GeneratorFile()->Close();
      } catch (...) {
      }
      MsgTree(pl::ntMsgErro, std::string("Processo concluído com falha: ") + e.what());
    }
    // Ends the loop after a failed generation as well as a successful one; writing is not retried.
    return;
  }
}

PL_REGISTER_CLASS(TnmoxDPExportPedidoVtFortaleza);
PL_REGISTER_CLASS(TnmoxDPExportPedidoVtMetropolitano);
