/*
 * Builds a benefit-card order as a fixed-width text file from the benefit rows that the base class
 * selects. The form items fill the parameter object, which the query, the file name and the record
 * callbacks then read. CriarRecord only declares a tree: the header owns the department record and
 * the trailer, and the department record owns the employee record. Values are written later, when
 * the base Executar runs the generator and it calls back into this object. The callbacks read
 * curRespArq and curLctoBeneficio at their current row, so both cursors must be open and on the
 * first row when generation starts.
 */
#include "staffdesk/providerfiles/benefits/nMoxDPExportSodexo.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/GeneratorFile.h"

using pl::taLeftJustify;
using pl::taRightJustify;

namespace {

// Blank text becomes 0 instead of an error, and DateOf drops any time part. The call comes from
// inside the try block of the base Executar, so an exception from StrToDate ends there as a
// failure message.
pl::TDateTime DataParam(const std::string& t) {
  return pl::Trim(t).empty() ? 0 : pl::DateOf(pl::StrToDate(pl::Trim(t)));
}
// Blank or non-numeric text becomes 0 without an error, so the result cannot be told apart from a
// typed 0.
int InteiroParam(const std::string& t) { return pl::StrToIntDef(pl::Trim(t), 0); }

}  // namespace

// Each Alias is a key that CarregarDadosParametros passes to Param, so the two change together.
// The program receives the values after the equals signs, not the captions: the order type goes
// into the header line as a number, and benefit types 1 to 5 must agree with the product choice in
// CriarRecord and with BQD.TIPOBENEFICIO in the base query.
const pl::ParamItemDef TnMoxDPExportSodexo::Form[] = {
    {.Alias = "pDataInicial",
     .Caption = "Data Inicial",
     .Dicionario = "DICDATA",
     .Hint = "Informe a Data Inicial da exportação",
     .Requerid = true},
    {.Alias = "pDataFinal",
     .Caption = "Data Final",
     .Dicionario = "DICDATA",
     .Hint = "Informe a Data Final da exportação",
     .Requerid = true},
    {.Alias = "pDataPedido",
     .Caption = "Data Entrega Pedido",
     .Dicionario = "DICDATA",
     .Hint = "As Informações deste campo será informado na Seq 10.",
     .Requerid = true},
    {.Alias = "pDataCredito", .Caption = "Data Crédito Cartão", .Dicionario = "DICDATA", .Requerid = true},
    {.Alias = "pCodigoCliente", .Caption = "Código Cliente", .Dicionario = "DICINTEGER", .Requerid = true},
    {.Alias = "pCodDepto", .Caption = "Código Departamento", .Dicionario = "DICINTEGER", .Requerid = true},
    {.Alias = "pDescrDepto", .Caption = "Nome Departamento", .Dicionario = "DICTEXTO", .Requerid = true},
    {.Alias = "pNumPedido", .Caption = "Número do Pedido", .Dicionario = "DICINTEIRO4", .Requerid = true},
    {.Alias = "pTipoPedido",
     .Caption = "Tipo Pedido",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues =
         "Pedido Normal=1;Segunda Via=7;Pedido de cancelamento por demissão=11;Segunda Via por Erro no "
         "nome impresso no cartão=12;Segunda via por perda ou roubo=21;Primeira via Sem Crédito=23",
     .Requerid = true},
    {.Alias = "pSeqArq",
     .Caption = "Número de Seqüência do Arquivo",
     .Dicionario = "DICINTEIRO6",
     .Requerid = true},
    {.Alias = "pVersaoArq", .Caption = "Versão do Arquivo", .Dicionario = "DICINTEIRO2", .Requerid = true},
    {.Alias = "pCodigoTipoBeneficio",
     .Caption = "Tipo Benefício",
     .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues =
         "Benefício Alimentação=1;Benefício Alimentação Natal=2;Benefício Combustível=3;Benefício "
         "Cultura=4;Benefício Refeição=5"},
    {.Alias = "pCodigoEmpresa", .Caption = "Código Empresa", .Dicionario = "CodigoEmpresa", .Requerid = true},
    {.Alias = "pCodigoEstab", .Caption = "Filial", .Dicionario = "CodigoEstab", .ConsultMultSelect = true},
    {.Alias = "pClassiforGan", .Caption = "", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pTomadorServicoObra",
     .Caption = "Tomador/Obra",
     .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pCodigoFunc",
     .Caption = "Contrato do Funcionário",
     .Dicionario = "CodigoFuncContr",
     .ConsultMultSelect = true},
    {.Alias = "pCodigoOutEmp",
     .Caption = "Operadora Benefício",
     .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pCodigoEscalaBeneficio", .Caption = "", .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pRespArq",
     .Caption = "Responsável Pelo Arquivo",
     .Dicionario = "DICINTEGER",
     .Requerid = true},
    {.Alias = "pDiretorio",
     .Caption = "Pasta Destino",
     .Dicionario = "DICDIRETORIO",
     .Hint = "Informe o destino do arquivo",
     .Requerid = true},
};

void TnMoxDPExportSodexo::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                           const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos\\20 Benefício";
  a.SetCaption("Sodexo");
}

std::span<const pl::ParamItemDef> TnMoxDPExportSodexo::FormParams() const { return Form; }

void TnMoxDPExportSodexo::DepoisConfigurar(pl::TnFrmVisual& form) {
  form.Caption = "Sodexo";
  // The callback reads the company from the panel when the look-up builds its filter, so it
  // follows a company chosen after the form was configured.
  EdFindFieldControl("pTomadorServicoObra").OnFiltroLookup = [this](pl::TnFraControle&, std::string& filtro) {
    DoDepoisCriarFiltro(this, filtro);
  };
  SetMsgTreeExibir(true);
  TnExportaLctoBeneficio::DepoisConfigurar(form);
}

// Reads the codes afresh at each call. With codes 3 and 7 and an incoming filter ATIVO = 1, the
// result is ATIVO = 1 AND CODIGOOUTEMP in (3, 7); a blank incoming filter is replaced by the new
// condition alone.
void TnMoxDPExportSodexo::DoDepoisCriarFiltro(void*, std::string& _AFiltro) {
  const std::string empresa = pl::Trim(Param("pCodigoEmpresa"));
  if (empresa.empty()) return;
  auto ds = pl::ExecutarSQL("SELECT CODIGOOUTEMP FROM OUTRAEMPEMP WHERE CODIGOEMPRESA = " +
                            pl::ValorParaSQL(pl::Variant(empresa), pl::kTipoCampoInteiro) +
                            " AND TIPOOUTEMP IN (1, 2, 10, 11, 12) "
                            "ORDER BY CODIGOOUTEMP");
  std::string lista;
  for (ds->First(); !ds->Eof(); ds->Next()) lista += (lista.empty() ? "" : ", ") + ds->Fields(0)->AsString();
  // An empty list would produce "in ()", which standard SQL does not accept.
  if (lista.empty()) return;
  const std::string condicao = "CODIGOOUTEMP in (" + lista + ")";
  _AFiltro = pl::Trim(_AFiltro).empty() ? condicao : _AFiltro + " AND " + condicao;
}

// Executar creates a new parameter object just before this call, so nothing remains from an
// earlier run. The selections stay as text because the base query turns them into conditions with
// FilterInterval. The start date has a second use as the period in the header line.
void TnMoxDPExportSodexo::CarregarDadosParametros() {
  TDadosParametros& p = *DadosParametros;
  p.FADataIncial = DataParam(Param("pDataInicial"));
  p.FADataFinal = DataParam(Param("pDataFinal"));
  p.FADataPedido = DataParam(Param("pDataPedido"));
  p.FADataCredito = DataParam(Param("pDataCredito"));
  p.FACodigoCliente = InteiroParam(Param("pCodigoCliente"));
  p.FACodDepto = InteiroParam(Param("pCodDepto"));
  p.FADescrDepto = pl::Trim(Param("pDescrDepto"));
  p.FANumPedido = InteiroParam(Param("pNumPedido"));
  p.FATipoPedido = InteiroParam(Param("pTipoPedido"));
  p.FASeq = InteiroParam(Param("pSeqArq"));
  p.FAVersao = InteiroParam(Param("pVersaoArq"));
  p.FACodigoTipoBeneficio = pl::Trim(Param("pCodigoTipoBeneficio"));
  p.FACodigoEmpresa = pl::Trim(Param("pCodigoEmpresa"));
  p.FACodigoEstab = pl::Trim(Param("pCodigoEstab"));
  p.FClassiforGan = pl::Trim(Param("pClassiforGan"));
  p.FTipoTomadorObra = pl::Trim(Param("pTomadorServicoObra"));
  p.FACodigoFuncContr = pl::Trim(Param("pCodigoFunc"));
  p.FACodigoOutEmp = pl::Trim(Param("pCodigoOutEmp"));
  p.FACodigoEscalaBeneficio = pl::Trim(Param("pCodigoEscalaBeneficio"));
  p.FARespArq = Param("pRespArq");
  p.FADiretorio = pl::Trim(Param("pDiretorio"));
}

// The overwrite question comes before the generator exists, so a refusal throws while the old file
// is still untouched. ConfigurarProgresso has to follow CriarGeradorArquivo because it works on
// the generator.
void TnMoxDPExportSodexo::CfgGeneratorFile() {
  const TDadosParametros& p = *DadosParametros;
  SetPastaDestino(PastaComBarra(p.FADiretorio));
  // Client 1234 with delivery on 5 March 2024 gives SDXV4_1234_05032024.txt. Another order for the
  // same client and day gets the same name.
  FNomeArquivo = "SDXV4_" + std::to_string(p.FACodigoCliente) + "_" +
                 pl::FormatDateTime("ddmmyyyy", p.FADataPedido) + ".txt";
  ConfirmarSubstituicaoArquivo(PastaDestino(), FNomeArquivo);
  CriarGeradorArquivo();
  ConfigurarGeradorArquivo();
  ConfigurarProgresso();
}

// Declares the layout and the callbacks; they run during Generate, after this method has returned,
// so the lambdas capture this or nothing and never a local by reference. The widths of each record
// add up to 629, so widening one field means taking the same amount from a filler in that record.
void TnMoxDPExportSodexo::CriarRecord() {
  pl::TGeneratorFile& gen = *GeneratorFile();
  // Ends a record after one line; the header and the trailer use it because they have no cursor to
  // advance.
  const auto nao = [](pl::TFilerFile*, pl::TRecord*, bool& mais) { mais = false; };

  pl::TRecord* r0 = gen.GetRecords().CreateRecord("0");
  r0->CreateFieldToString("TipoReg", 1, '0', taLeftJustify);
  // Zero fill with right alignment puts the code at the end of the field: 1234 becomes 00001234.
  r0->CreateFieldToString("CodigoCliente", 8, '0', taRightJustify);
  r0->CreateFieldToString("RazaoSocial", 40, ' ', taLeftJustify);
  r0->CreateFieldToNumeric("NumPedido", 6);
  r0->CreateFieldToDate("Compet", "MMYYYY", 6);
  r0->CreateFieldToNumeric("Administradora", 3);
  r0->CreateFieldToNumeric("TipoPedido", 3);
  r0->CreateFieldToString("Filler1", 1);
  r0->CreateFieldToDate("DataGeracao", "DDMMYYYY");
  r0->CreateFieldToDate("DataEntrega", "DDMMYYYY");
  r0->CreateFieldToDate("DataCredito", "DDMMYYYY");
  r0->CreateFieldToNumeric("Seq", 6);
  r0->CreateFieldToString("Versao", 2, '0', taRightJustify);
  r0->CreateFieldToString("Filler2", 529);
  r0->SetOnNeedData([this](pl::TFilerFile*, pl::TRecord* r, bool&) {
    const TDadosParametros& p = *DadosParametros;
    r->FieldByName("TipoReg")->SetAsString("0");
    r->FieldByName("CodigoCliente")->SetAsInteger(p.FACodigoCliente);
    r->FieldByName("RazaoSocial")->SetAsString(LimparTexto(NomeMatriz()));
    r->FieldByName("NumPedido")->SetAsInteger(p.FANumPedido);
    // The period is the month of the start date alone: a range from 16 March to 15 April 2024 is
    // sent as 032024.
    r->FieldByName("Compet")->SetAsDateTime(p.FADataIncial);
    r->FieldByName("Administradora")->SetAsString("005");
    r->FieldByName("TipoPedido")->SetAsInteger(p.FATipoPedido);
    r->FieldByName("DataGeracao")->SetAsDateTime(pl::DataAtual());
    r->FieldByName("DataEntrega")->SetAsDateTime(p.FADataPedido);
    r->FieldByName("DataCredito")->SetAsDateTime(p.FADataCredito);
    r->FieldByName("Seq")->SetAsInteger(p.FASeq);
    r->FieldByName("Versao")->SetAsInteger(p.FAVersao);
  });
  r0->SetOnNextRecord(nao);

  pl::TRecord* r3 = r0->GetRecords().CreateRecord("03");
  struct TCampo {
    const char* nome;
    int largura;
  };
  static const TCampo k03[] = {{"TipoReg", 1},    {"Filler1", 6},    {"CodDepto", 18},  {"Filler2", 12},
                               {"NomeDepto", 35}, {"Filler3", 5},    {"RespDepto", 20}, {"Filler4", 14},
                               {"TipoLogr", 6},   {"DescrLogr", 40}, {"Numero", 8},     {"Complemento", 20},
                               {"Bairro", 15},    {"Filler5", 5},    {"Cidade", 20},    {"Filler6", 10},
                               {"Estado", 2},     {"Cep", 8},        {"Filler7", 384}};
  // The name is compared through std::string because == on two char pointers would compare
  // addresses. TipoReg is the one field here filled with 3; the others are filled with blanks.
  for (const TCampo& c : k03)
    r3->CreateFieldToString(c.nome, c.largura, c.nome == std::string("TipoReg") ? '3' : ' ');
  r3->SetOnNeedData([this](pl::TFilerFile*, pl::TRecord* r, bool&) {
    const TDadosParametros& p = *DadosParametros;
    // Texto gives empty text for a null column and also when the accountant query found no row, so
    // the values below can be read in either case.
    const pl::TnClientDataSet& c = *curRespArq;
    r->FieldByName("TipoReg")->SetAsString("3");
    r->FieldByName("CodDepto")->SetAsString(std::to_string(p.FACodDepto));
    r->FieldByName("NomeDepto")->SetAsString(p.FADescrDepto);
    r->FieldByName("RespDepto")->SetAsString(LimparTexto(Texto(c, "NOMECONT")));
    r->FieldByName("TipoLogr")->SetAsString(LimparTexto(Texto(c, "LOGRADCONT")));
    r->FieldByName("DescrLogr")->SetAsString(LimparTexto(Texto(c, "ENDERECOCONT")));
    r->FieldByName("Numero")->SetAsString(LimparTexto(Texto(c, "NUMENDERCONT")));
    r->FieldByName("Complemento")->SetAsString(LimparTexto(Texto(c, "COMPLENDERCONT")));
    r->FieldByName("Bairro")->SetAsString(LimparTexto(Texto(c, "BAIRROENDERCONT")));
    r->FieldByName("Cidade")->SetAsString(LimparTexto(Texto(c, "NOMEMUNIC")));
    r->FieldByName("Estado")->SetAsString(LimparTexto(Texto(c, "SIGLAESTADO")));
    r->FieldByName("Cep")->SetAsString(pl::LimparStrToInteger(Texto(c, "CEPENDERCONT"), "0"));
  });
  r3->SetOnNextRecord([this](pl::TFilerFile*, pl::TRecord*, bool& mais) {
    curRespArq->Next();
    mais = !curRespArq->Eof();
  });

  pl::TRecord* r4 = r3->GetRecords().CreateRecord("04");
  r4->CreateFieldToString("TipoReg", 1, '4', taLeftJustify);
  r4->CreateFieldToString("Filler1", 36);
  r4->CreateFieldToNumeric("CodigoContr", 10);
  r4->CreateFieldToString("NomeFunc", 40);
  r4->CreateFieldToString("Filler2", 1);
  r4->CreateFieldToDate("DataNac", "DDMMYYYY");
  r4->CreateFieldToString("CPF", 11);
  r4->CreateFieldToString("SEXO", 1);
  r4->CreateFieldToString("CodProd", 3);
  r4->CreateFieldToString("CodForma", 3);
  r4->CreateFieldToNumeric("QtdeTalao", 5);
  r4->CreateFieldToNumeric("QtdeFolhaTalao", 2);
  r4->CreateFieldToCurrency("Valor", 12, 0, '0');
  r4->CreateFieldToCurrency("Filler3", 14, 0, '0');
  r4->CreateFieldToString("ApelidoFunc", 24);
  r4->CreateFieldToString("Filler4", 458);
  r4->SetOnNeedData([this](pl::TFilerFile*, pl::TRecord* r, bool&) {
    const pl::TnClientDataSet& d = *curLctoBeneficio;
    r->FieldByName("TipoReg")->SetAsString("4");
    r->FieldByName("CodigoContr")->SetAsInteger(d.FieldByName("CODIGOFUNCCONTR")->AsInteger());
    r->FieldByName("NomeFunc")->SetAsString(LimparTexto(Texto(d, "NOMEFUNC")));
    // The same field object serves each employee line, so a missing birth date is cleared
    // explicitly and the date of the row before cannot remain.
    if (d.FieldByName("DATANASC")->IsNull())
      r->FieldByName("DataNac")->Clear();
    else
      r->FieldByName("DataNac")->SetAsDateTime(d.FieldByName("DATANASC")->AsDateTime());
    r->FieldByName("CPF")->SetAsString(pl::LimparStrToInteger(Texto(d, "CPFFUNC"), "0"));
    r->FieldByName("SEXO")->SetAsString(Texto(d, "SEXO"));
    const int tipo = d.FieldByName("TIPOBENEFICIO")->AsInteger();
    // Types 1 and 2 share a product code, while the form code below groups 1 to 3: type 3 gives
    // 030 with 004, and type 5 gives 001 with 002. Any other type leaves both empty. A new type
    // needs an entry in both expressions and in the check list of the form.
    const char* produto = tipo == 1 || tipo == 2 ? "002"
                          : tipo == 3            ? "030"
                          : tipo == 4            ? "027"
                          : tipo == 5            ? "001"
                                                 : "";
    const char* forma = tipo >= 1 && tipo <= 3 ? "004" : tipo == 4 ? "001" : tipo == 5 ? "002" : "";
    r->FieldByName("CodProd")->SetAsString(produto);
    r->FieldByName("CodForma")->SetAsString(forma);
    // A null sum counts as zero. The field receives the amount in cents, so 150.75 goes in as
    // 15075; decimals past the second are cut, not rounded.
    const double valor = d.FieldByName("VALOR")->IsNull() ? 0 : d.FieldByName("VALOR")->AsFloat();
    r->FieldByName("Valor")->SetAsFloat(pl::TruncateValor(valor, 2) * 100);
    r->FieldByName("ApelidoFunc")->SetAsString(LimparTexto(Texto(d, "APELIDOFUNC")));
  });
  // The current row is written before this moves on, so three rows give three lines. An empty
  // cursor would still yield one line, a case that the empty check in the base Executar keeps out.
  r4->SetOnNextRecord([this](pl::TFilerFile*, pl::TRecord*, bool& mais) {
    curLctoBeneficio->Next();
    mais = !curLctoBeneficio->Eof();
  });

  // Attached to the header and not to the department record, so it closes the file once, after the
  // department and its employees.
  pl::TRecord* r9 = r0->GetRecords().CreateRecord("09");
  r9->CreateFieldToString("TipoReg", 1, '9', taLeftJustify);
  r9->CreateFieldToString("Filler", 628);
  r9->SetOnNeedData(
      [](pl::TFilerFile*, pl::TRecord* r, bool&) { r->FieldByName("TipoReg")->SetAsString("9"); });
  r9->SetOnNextRecord(nao);
}

PL_REGISTER_CLASS(TnMoxDPExportSodexo);
