/*
 * Builds the credit workbook from two queries over the same selection: one gives the employee
 * rows, the other the benefit entries that make up each amount. Executar calls GerarArquivo, which
 * reads the form into fields, loads both datasets, defines the records and lets the generator pull
 * rows through callbacks. The callbacks read FMapDados at the current position of FCurDados, and
 * CalcularValor narrows FCurBeneficio to that same contract, so the cursors are shared state. The
 * datasets, maps and generator serve a single run and are dropped when it ends.
 */
#include "staffdesk/providerfiles/benefits/nMoxDPExportAlelo.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/GeneratorFile.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Progresso.h"
#include "platform/ui/TipoMensagem.h"
#include "staffdesk/providerfiles/benefits/nmoxOExportBeneficio.h"

namespace {

pl::TDateTime DataParam(const std::string& t) {
  // Blank text becomes 0, which is earlier than present-day dates; DateOf drops the time of day,
  // so periods are compared by whole days.
  return pl::Trim(t).empty() ? 0 : pl::DateOf(pl::StrToDate(pl::Trim(t)));
}

}  // namespace

// The aliases are the keys used by Param and Item, so renaming one also means changing
// CarregarParametros or ValidarDado. The numbers in CtrlNameValues reach the code too: delivery
// types 1 to 4 select an entry of kTipos in CriarRecords, and the benefit types go into the filter
// on BQD.TIPOBENEFICIO.
const pl::ParamItemDef TnMoxDPExportAlelo::Form[] = {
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
    {.Alias = "pContrato",
     .Caption = "Contrato",
     .Dicionario = "DICTEXTO",
     .Hint = "Informe o contrato",
     .Requerid = true},
    {.Alias = "pTipoLocalEntrega",
     .Caption = "Tipo Local Entrega",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Filial=1;Posto Trabalho=2;Unidade de Terceiros=3;Área Funcional=4",
     .Requerid = true,
     .Value = "1"},
    {.Alias = "pCodigoLocalEntrega",
     .Caption = "Código Local Entrega",
     .Dicionario = "DICTEXTO",
     .Hint = "Informe o Código Local Entrega",
     .Requerid = true},
    {.Alias = "pCodigoEmpresa",
     .Caption = "Código Empresa",
     .Dicionario = "CodigoEmpresa",
     .Hint = "Informe o código empresa",
     .Requerid = true},
    {.Alias = "pTipoBeneficios",
     .Caption = "Tipo Benefício",
     .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues = "Alimentação=1;Alimentação Natal=2;Combustível=3;Cultura=4;Refeição=5",
     .Requerid = true},
    {.Alias = "pCodigoEstab",
     .Caption = "Filial",
     .Dicionario = "CodigoEstab",
     .ConsultMultSelect = true,
     .Hint = "Informe o Código da Filial",
     .CaptionSeparador = "Filtros"},
    {.Alias = "pCodigoFunc",
     .Caption = "Contrato do Funcionário",
     .Dicionario = "CodigoFuncContr",
     .ConsultMultSelect = true,
     .Hint = "Informe o Contrato do Funcionário"},
    {.Alias = "pCodigoOutEmp", .Caption = "", .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pCodigoEscalaBeneficio",
     .Caption = "",
     .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pDiretorio",
     .Caption = "Pasta Destino",
     .Dicionario = "DICDIRETORIO",
     .Hint = "Informe o destino do arquivo",
     .Requerid = true},
};

void TnMoxDPExportAlelo::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                          const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos\\20 Benefício\\10 Alelo";
  a.SetCaption("Alelo");
  a.MenuIndex = 5;
}

std::span<const pl::ParamItemDef> TnMoxDPExportAlelo::FormParams() const { return Form; }

void TnMoxDPExportAlelo::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  // Equal dates pass and give a period of one day, because the BETWEEN in SqlComum includes both
  // ends.
  if (DataParam(Param("pDataInicial")) > DataParam(Param("pDataFinal")))
    throw pl::EnParam(Item("pDataInicial"), "Data Inicial não pode ser maior que a Data Final.");
}

void TnMoxDPExportAlelo::DepoisConfigurar(pl::TnFrmVisual& form) {
  form.Caption = "Alelo";
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

void TnMoxDPExportAlelo::Executar() {
  pl::TnDMDovodOroza::Executar();
  GerarArquivo();
}

// The generator is the platform's default one; ConfigurarGeradorPlanilha later switches its output
// to a workbook.
void TnMoxDPExportAlelo::CriarGeradorArquivo() { SetGeneratorFile(pl::FDefaulGeneratorClass()); }

std::string TnMoxDPExportAlelo::FormatarValorPlanilha(double valor) {
  // The text ends in a separator and two decimals, so the whole part is everything but the last
  // three characters, whichever separator was used. 1234.5 is formatted with decimals 50, splits
  // into 1234 and 50 and returns 1234,5; zero returns 0.
  const std::string t = pl::FormatFloat("##0.00", valor);
  const std::string inteiro = t.substr(0, t.size() - 3);
  const std::string decimais = t.substr(t.size() - 2);
  if (decimais == "00") return inteiro;
  if (decimais[1] == '0') return inteiro + "," + decimais.substr(0, 1);
  return inteiro + "," + decimais;
}

void TnMoxDPExportAlelo::CarregarParametros() {
  FDataInicial = DataParam(Param("pDataInicial"));
  FDataFinal = DataParam(Param("pDataFinal"));
  FContrato = pl::Trim(Param("pContrato"));
  FTipoLocalEntrega = pl::StrToIntDef(pl::Trim(Param("pTipoLocalEntrega")), 0);
  FCodigoLocalEntrega = pl::Trim(Param("pCodigoLocalEntrega"));
  FCodigoEmpresa = pl::Trim(Param("pCodigoEmpresa"));
  FTipoBeneficios = pl::Trim(Param("pTipoBeneficios"));
  FCodigoEstab = pl::Trim(Param("pCodigoEstab"));
  FCodigoFuncContr = pl::Trim(Param("pCodigoFunc"));
  FCodigoOutEmp = pl::Trim(Param("pCodigoOutEmp"));
  FCodigoEscalaBeneficio = pl::Trim(Param("pCodigoEscalaBeneficio"));
  SetPastaDestino(pl::Trim(Param("pDiretorio")));
  SetPastaDestino(PastaComBarra(PastaDestino()));
}

// Both queries come from here so that employees and entries are chosen by the same joins and
// filters; a listed employee therefore has at least one entry in the period. juncao must be whole
// JOIN text, as it lands just before WHERE, and fim follows the last filter. The location is the
// latest transfer up to the final date: with transfers in February and May and a period ending in
// March, February's is used. A contract with no transfer by then is dropped by the inner join.
std::string TnMoxDPExportAlelo::SqlComum(const std::string& colunas, const std::string& juncao,
                                         const std::string& fim) const {
  return "SELECT " + colunas +
         " FROM FUNCCONTRATO FC "
         "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = "
         "FC.CODIGOFUNCCONTR AND "
         "FL.DATATRANSF = (SELECT MAX(FL2.DATATRANSF) FROM FUNCLOCAL FL2 WHERE FL2.CODIGOEMPRESA = "
         "FC.CODIGOEMPRESA AND FL2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND FL2.DATATRANSF <= :DATAFINAL) "
         "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
         "JOIN BENEFICIOQTDE BQ ON BQ.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND BQ.CODIGOEMPRESA = "
         "FC.CODIGOEMPRESA "
         "JOIN BENEFICIOQTDEDET BQD ON BQD.CODIGOEMPRESA = BQ.CODIGOEMPRESA AND BQD.CODIGOFUNCCONTR = "
         "BQ.CODIGOFUNCCONTR AND BQD.COMPET = BQ.COMPET " +
         juncao + " WHERE BQD.DATABENEFICIO BETWEEN :DATAINICIAL AND :DATAFINAL" +
         pl::FilterInterval("FC.CODIGOEMPRESA", FCodigoEmpresa) +
         pl::FilterInterval("FL.CODIGOESTAB", FCodigoEstab) +
         pl::FilterInterval("FC.CODIGOFUNCCONTR", FCodigoFuncContr) +
         pl::FilterInterval("BQD.CODIGOOUTEMP", FCodigoOutEmp) +
         pl::FilterInterval("BQ.CODIGOESCALABENEFICIO", FCodigoEscalaBeneficio) +
         pl::FilterInterval("BQD.TIPOBENEFICIO", FTipoBeneficios) + " " + fim;
}

// The GROUP BY folds a contract's entries into one row. Without it, an employee with 22 daily
// entries would be written 22 times, each time with the full amount.
void TnMoxDPExportAlelo::CarregarDados() {
  // Two values serve three placeholders. They follow the order in which the names first appear in
  // the SQL, and :DATAFINAL comes first, in the FUNCLOCAL subquery, so the final date is passed
  // before the initial one.
  FCurDados = pl::ExecutarSQL(
      SqlComum(
          "FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FL.CODIGOESTAB, E.INSCRFEDERAL, FP.NOMEFUNC, FP.CPFFUNC, "
          "FP.DATANASC, FP.SEXO",
          "JOIN ESTAB E ON E.CODIGOEMPRESA = FC.CODIGOEMPRESA AND E.CODIGOESTAB = FL.CODIGOESTAB",
          "GROUP BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FL.CODIGOESTAB, E.INSCRFEDERAL, FP.NOMEFUNC, "
          "FP.CPFFUNC, FP.DATANASC, FP.SEXO ORDER BY CODIGOEMPRESA, CODIGOFUNCCONTR"),
      pl::VarArrayOf({pl::Variant::FromDate(FDataFinal), pl::Variant::FromDate(FDataInicial)}));
  FMapDados = &FCurDados->Map<TnMapDados>();
}

void TnMoxDPExportAlelo::CarregarBeneficios() {
  // Not grouped, because CalcularValor needs the quantity and value of each entry. The rows are
  // ordered by company and contract, the pair that CalcularValor gives to SetRange.
  FCurBeneficio = pl::ExecutarSQL(
      SqlComum(
          "FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, BQD.DATABENEFICIO, BQD.TIPOBENEFICIO, BQD.QTDEBENEFICIO, "
          "BQD.VALORBENEFICIO, BQ.SALDOCARTAO",
          "", "ORDER BY CODIGOEMPRESA, CODIGOFUNCCONTR"),
      pl::VarArrayOf({pl::Variant::FromDate(FDataFinal), pl::Variant::FromDate(FDataInicial)}));
  FMapBeneficio = &FCurBeneficio->Map<TnMapBeneficio>();
}

void TnMoxDPExportAlelo::PrepararNomeArquivo() {
  // The registration in the name is that of the first employee row, so the dataset must be loaded
  // and not empty; GerarArquivo returns earlier when it is. In the time mask nn is the minute, as
  // mm is already the month.
  FCurDados->First();
  const std::string inscr = FMapDados->InscrFederal->IsNull() ? "" : FMapDados->InscrFederal->AsString();
  FNomeArquivo = pl::LimparStrToInteger(inscr) + pl::FormatDateTime("ddmmyyyyhhnnss", pl::DataHoraAtual()) +
                 "_ALELO" + ".XLSX";
  SetPastaDestino(PastaComBarra(PastaDestino()));
  ConfirmarSubstituicaoArquivo(PastaDestino(), FNomeArquivo);
}

void TnMoxDPExportAlelo::ConfigurarGeradorPlanilha() {
  pl::TnFraProgresso* progresso = &GetProgresso();
  GeneratorFile()->SetProgresso([progresso] { progresso->IncProgressoTotal(); }, true);
  GeneratorFile()->SetSeparator("");
  GeneratorFile()->SetOutputKind(pl::okPlanilha);
}

// The order matters: CriarGeradorArquivo has to put the generator in place before
// ConfigurarGeradorPlanilha and CriarRecords use GeneratorFile().
void TnMoxDPExportAlelo::ConfigurarGerador() {
  PrepararNomeArquivo();
  CriarGeradorArquivo();
  ConfigurarGeradorArquivo();
  ConfigurarGeradorPlanilha();
  CriarRecords();
}

std::string TnMoxDPExportAlelo::CalcularValor() {
  pl::TnClientDataSet& b = *FCurBeneficio;
  const pl::Variant emp = FMapDados->CodigoEmpresa->AsVariant();
  const pl::Variant contr = FMapDados->CodigoFuncContr->AsVariant();
  // The same pair as both limits keeps only the current contract's entries in view. CancelRange
  // lifts this after the loop, so the next employee starts again from the full set.
  b.SetRange({emp, contr}, {emp, contr});
  double valor = 0;
  double saldo = 0;
  for (b.First(); !b.Eof(); b.Next()) {
    const double v = FMapBeneficio->ValorBeneficio->IsNull() ? 0 : FMapBeneficio->ValorBeneficio->AsFloat();
    const auto q = FMapBeneficio->QTDEBeneficio->IsNull()
                       ? 0
                       : static_cast<long long>(FMapBeneficio->QTDEBeneficio->AsFloat());
    valor += v * static_cast<double>(q);
    // Assigned, not added: the balance belongs to BENEFICIOQTDE and the join repeats it on each of
    // its detail rows. Two entries of 10 x 20.00 with a balance of 50.00 give 400 - 50 = 350,
    // where adding it per row would give 300.
    saldo = FMapBeneficio->SaldoCartao->IsNull() ? 0 : FMapBeneficio->SaldoCartao->AsFloat();
  }
  b.CancelRange();
  return FormatarValorPlanilha(valor - saldo);
}

void TnMoxDPExportAlelo::CriarRecords() {
  pl::TRecord* titulo = GeneratorFile()->GetRecords().CreateRecord("Titulo");
  // The titles are written whole: a title wider than its column stays readable.
  struct TTitulo {
    const char* campo;
    const char* texto;
  };
  static const TTitulo kTitulos[] = {
      {"NOME", "NOME DO USUÁRIO"}, {"CPF", "CPF"},   {"DATANASC", "DATA DE NASCIMENTO"},
      {"VALOR", "VALOR"},          {"TIPO", "TIPO"}, {"LOCAL", "LOCAL DE ENTREGA"}};
  for (const TTitulo& t : kTitulos) titulo->CreateFieldToString(t.campo, -1, '\0', pl::taLeftJustify);
  titulo->SetOnNeedData([](pl::TFilerFile*, pl::TRecord* r, bool&) {
    for (const TTitulo& t : kTitulos) r->FieldByName(t.campo)->SetAsString(t.texto);
  });

  // A child of the title record, so the employee rows come under the titles. Columns and titles
  // match by order of creation and not by name: LOCALENTREGA falls under LOCAL because both are
  // sixth. A new column needs its title at the same position in kTitulos.
  pl::TRecord* func = titulo->GetRecords().CreateRecord("Funcionario");
  func->CreateFieldToString("NOME", 40, '\0', pl::taLeftJustify);
  func->CreateFieldToNumeric("CPF", 11);
  func->CreateFieldToString("NASCIMENTO", 18, '\0', pl::taLeftJustify);
  func->CreateFieldToString("VALOR", 15, '\0', pl::taLeftJustify);
  func->CreateFieldToString("TIPOENTREGA", 2, '\0', pl::taLeftJustify);
  func->CreateFieldToNumeric("LOCALENTREGA", 14);
  func->SetOnNeedData([this](pl::TFilerFile*, pl::TRecord* r, bool&) {
    const TnMapDados& m = *FMapDados;
    r->FieldByName("NOME")->SetAsString(m.NomeFunc->IsNull() ? "" : m.NomeFunc->AsString());
    r->FieldByName("CPF")->SetAsString(
        pl::LimparStrToInteger(m.CPFFunc->IsNull() ? "" : m.CPFFunc->AsString(), "0"));
    r->FieldByName("NASCIMENTO")
        ->SetAsString(m.DataNasc->IsNull() ? "" : pl::FormatDateTime("dd/mm/yyyy", m.DataNasc->AsDateTime()));
    r->FieldByName("VALOR")->SetAsString(CalcularValor());
    static const char* kTipos[] = {"FI", "PT", "UT", "AF"};
    // The index is the type less 1, so 2 gives PT. The range test keeps a 0 left by StrToIntDef
    // from reading before the start of the array.
    r->FieldByName("TIPOENTREGA")
        ->SetAsString(FTipoLocalEntrega >= 1 && FTipoLocalEntrega <= 4 ? kTipos[FTipoLocalEntrega - 1]
                                                                       : "??");
    r->FieldByName("LOCALENTREGA")->SetAsString(FCodigoLocalEntrega);
  });
  // Moves on once a row is done and ends the rows at Eof. The first row is not fetched here, which
  // is why GerarArquivo calls First before Generate.
  func->SetOnNextRecord([this](pl::TFilerFile*, pl::TRecord*, bool& mais) {
    FCurDados->Next();
    mais = !FCurDados->Eof();
  });
}

void TnMoxDPExportAlelo::GerarArquivo() {
  pl::TnFraProgresso& progresso = GetProgresso();
  progresso.SetEhCircularParcial(true);
  progresso.SetTextoParcial("Processando Arquivo, Aguarde...");
  CarregarParametros();
  // Its destructor runs on each way out from here on: the early return, an exception or the normal
  // end. The maps are cleared before the datasets they read from are freed, so no pointer to a
  // freed dataset stays in the object.
  struct TFim {
    TnMoxDPExportAlelo* t;
    ~TFim() {
      t->GetProgresso().Esconder();
      t->FMapDados = nullptr;
      t->FMapBeneficio = nullptr;
      t->FCurDados.reset();
      t->FCurBeneficio.reset();
      t->SetGeneratorFile(nullptr);
    }
  } fim{this};
  CarregarDados();
  CarregarBeneficios();
  // No entry in the selection: no order line for a person who is not there.
  if (FCurDados->IsEmpty()) {
    MsgTree(pl::ntMsgAviso, "Não existe informação para gerar o arquivo!");
    return;
  }
  ConfigurarGerador();
  FCurDados->First();
  GeneratorFile()->Open();
  progresso.ConfigurarProgressoTotal(*FCurDados);
  // From here a failure is shown in the message tree and does not leave Executar; one raised
  // earlier, by the queries or by Open, goes on to the caller after the cleanup in TFim.
  try {
    GeneratorFile()->Generate();
    GeneratorFile()->Close();
    MsgTree(pl::ntMsgConfirmacao,
            "Processo concluído com sucesso! " +
                (pl::EhCloud() ? std::string() : PastaDestino() + GetFileNameArquivo()));
  } catch (const std::exception& e) {
    // A failure of this Close is swallowed so that the message below still reports the error that
    // stopped the generation.
    try {
      GeneratorFile()->Close();
    } catch (...) {
    }
    // The cursor moves only between rows, so when a value does not fit, FMapDados is still on the
    // employee being written. The Eof test avoids naming a row when there is no current one.
    std::string mensagem = e.what();
    // A value too wide for its cell: say whose row it was.
    if (dynamic_cast<const pl::ECampoNaoCabe*>(&e) && !FCurDados->Eof())
      mensagem += " - Empresa " + FMapDados->CodigoEmpresa->AsString() + ", contrato " +
                  FMapDados->CodigoFuncContr->AsString();
    MsgTree(pl::ntMsgErro, "Processo concluído com falha: " + mensagem);
  }
}

PL_REGISTER_CLASS(TnMoxDPExportAlelo);
