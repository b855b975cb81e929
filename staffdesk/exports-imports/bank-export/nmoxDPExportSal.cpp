// The bank salary export run: the exporter of the panel's bank and layout,
// the paying account's sequence numbers and the exporter's notices.
#include "staffdesk/exports-imports/bank-export/nmoxDPExportSal.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/Conexao.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/repo/DMClientDataSet.h"
#include "platform/screens/Excecoes.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/salarypayment/nmoxOGerarSalario.h"

namespace staffdesk {

namespace {

int Inteiro(const std::string& texto, int padrao = 0) { return pl::StrToIntDef(pl::Trim(texto), padrao); }

// A net-value limit of the panel; -1 (no limit) when empty or not a number.
double Limite(pl::TnpqParamItem& item) {
  if (item.IsNull()) return -1;
  try {
    return item.GetAsFloat();
  } catch (const std::exception&) {
    return -1;
  }
}

}  // namespace

TnmoxDPExportSal::TnmoxDPExportSal() = default;
TnmoxDPExportSal::~TnmoxDPExportSal() = default;

void TnmoxDPExportSal::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos";
  a.SetCaption("Exportação Bancária de Salários");
  a.MenuIndex = 70;
}

void TnmoxDPExportSal::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  FAviso = std::make_unique<pl::TnAviso>();
  // The run keeps a transaction of its own around the export.
  FNaoCriarTrans = true;
}

void TnmoxDPExportSal::DataModuleDestroy() {
  FCursorDissidio.reset();
  FCursorPerCalc.reset();
  FAviso.reset();
  pl::TnDMDovodOroza::DataModuleDestroy();
}

void TnmoxDPExportSal::Reportar(const std::string& mensagem, std::string_view alias) {
  if (!pl::EhCalcAutoFolha()) {
    if (!alias.empty() && npqDovodOroza->ParamExists(alias)) throw pl::EnParam(Item(alias), mensagem);
    throw pl::Exception(mensagem);
  }
  FAviso->AddErro(mensagem);
  if (!FErroRegistrado) FPrimeiroErro = mensagem;
  FErroRegistrado = true;
}

std::unique_ptr<TmoxOExportBase> TnmoxDPExportSal::CriarExportador(int codigoBanco, int banco) {
  return CriarExportadorSalario(codigoBanco, banco);
}

void TnmoxDPExportSal::ExecutarModelo(const char* modelo, const pl::TParams& params) {
  auto m = pl::GerarDBModelClientDataSet(modelo);
  m->Execute(params);
}

void TnmoxDPExportSal::Executar() {
  FErroRegistrado = false;
  FGerados = 0;
  FClasseExportador.clear();
  if (FAviso) FAviso->LimparTodosOsAvisos();
  pl::TnDMDovodOroza::Executar();
  struct TFim {
    TnmoxDPExportSal& t;
    ~TFim() {
      t.FFiltro.clear();
      if (t.FAviso && !t.FAviso->IsEmpty()) t.FAviso->Listar(t.GetMsgTreeLista());
    }
  } fim{*this};
  // A check refused inside the automated calculation exports nothing; the
  // company's step fails with the refusal.
  if (FErroRegistrado) {
    pl::ControleCalcAutoEtapaEmp().AtualizarStatusEtapaConfig(Inteiro(Param("CodigoEmpresa")), pl::tGeracaoExportSal,
                                                              pl::tsecaErro, FPrimeiroErro);
    return;
  }
  // The sequence numbers stored before the exporter runs stay only when it
  // returned: a file that was not produced gives its number back.
  pl::TnDMConexao* con = pl::nDMConexao();
  const bool aninhada = con && con->InTransaction();
  pl::TTransacao transacao;
  // Inside a caller's transaction only the export's own work is undone.
  std::optional<pl::TSavePoint> pontoSalvo;
  if (aninhada) pontoSalvo.emplace();
  try {
    DoProcess();
  } catch (...) {
    if (pontoSalvo) {
      pontoSalvo->Desfazer();
      transacao.Commit();
    }
    throw;
  }
  if (pontoSalvo) pontoSalvo->Liberar();
  transacao.Commit();
  if (!pl::ModoTeste()) npqDovodOroza->SairDoItem("NumeroConta1");
}

void TnmoxDPExportSal::DepoisExecutareFecharTransacao() {
  pl::TnDMDovodOroza::DepoisExecutareFecharTransacao();
  if (FGerados > 0 && !pl::ModoTeste()) RunReport();
}

void TnmoxDPExportSal::PreencherExportador(TmoxOExportBase& e) {
  const int empresa = Item("CodigoEmpresa").GetAsInteger();
  const std::string emp = pl::ValorParaSQL(pl::Variant(empresa));
  e.GetGerarSalario().SetEmpresasParaRegE(pl::Trim(Param("pEmpresasGerar")));
  e.CodigoEmpresa = empresa;
  e.NomeEstab = pl::VarToStr(
      pl::nDMSQLDataSet().PegarValorCampo("ESTAB", "NomeEstab", "CodigoEstab = 1 and CodigoEmpresa = " + emp));
  e.CodigoEmpEmp = Inteiro(Param("CodigoOutEmpEmp"));
  e.CodigoEstab = Inteiro(Param("CodigoEstab"));
  e.Estabs = Param("Estabs");
  e.TipoOperacao = Inteiro(Param("TipoOperacao"));
  e.QualBanco = Inteiro(Param("QualBanco"));
  e.IgnoraBanco = Param("IgnoraBanco");
  e.CodigoFuncContr = Param("Funcs");
  e.CodigoTerc = Param("Tercs");
  e.NumeroRPA = Param("RPAs");
  e.CodigoBanco = Inteiro(Param("CodigoBanco"));
  const bool outraEmpresa = Inteiro(Param("CodigoOutEmpEmp")) > 0;
  FAgencia = Inteiro(Param(outraEmpresa ? "AgenciaOutraEmpresa" : "AgenciaEmpresa"));
  FConta = pl::Trim(Param(outraEmpresa ? "NumeroContaOutraEmpresa" : "NumeroConta1"));
  if (FConta.empty()) FConta = "0";
  e.AgenciaEmpresa = FAgencia;
  e.NumeroConta = FConta;
  e.AgenciaFunc = Inteiro(Param("AgenciaFunc"));
  e.PensaoJud = static_cast<TnExpPensaoSalario>(std::clamp(Inteiro(Param("PensaoJud")), 0, 2));
  e.GerarValor = Param("GerarVlr");
  e.TipoConta = pl::Trim(Param("pTipoContaExp"));
  e.DataGerac = Item("DataGerac").GetAsDate();
  e.DataPgto = Item("DataPgto").IsNull() ? 0 : Item("DataPgto").GetAsDate();
  e.DataDisponivel = Item("pDataDisponivel").IsNull() ? e.DataGerac : Item("pDataDisponivel").GetAsDate();
  e.DataInicial = Item("DataInicial").GetAsDate();
  e.DataFinal = Item("DataFinal").GetAsDate();
  e.PastaArq = Param("PastaArq");
  e.CodigoDissidio = Inteiro(Param("pCodigoSindDissidio"));
  e.CodigoPerCalcAg = Inteiro(Param("pCodigoPerCalcAgrupador"));
  e.CodigoPerCalculo = Inteiro(Param("CodigoPerCalc"));
  const std::string per = pl::ValorParaSQL(pl::Variant(e.CodigoPerCalculo));
  const pl::Variant compet = pl::nDMSQLDataSet().PegarValorCampo(
      "PeriodoCalculo", "Compet", "CodigoPerCalculo = " + per + " and CodigoEmpresa = " + emp);
  e.DataCompet = compet.IsClear() ? 0 : compet.AsDateTime();
  e.Organs = Param("Organs");
  e.CodigoEmp = Param("CodigoOutEmp");
  e.CodigoSind = Param("CodigoSind");
  e.CodigoTipoContr = Param("CodigoTipoContr");
  e.ValorLiqDe = Limite(Item("pValorLiqDe"));
  e.ValorLiqAte = Limite(Item("pValorLiqAte"));
  const pl::Variant tipo = pl::nDMSQLDataSet().PegarValorCampo(
      "PeriodoCalculo", "CodigoTipoCalc", "CodigoEmpresa = " + emp + " and CodigoPerCalculo = " + per);
  e.CodigoTipoCalc = tipo.IsClear() ? 0 : tipo.AsInteger();
  e.DescrTipoCalc = pl::VarToStr(pl::nDMSQLDataSet().PegarValorCampo(
      "TipoCalculo", "DescrTipoCalc", "CodigoTipoCalc = " + pl::ValorParaSQL(pl::Variant(e.CodigoTipoCalc))));
  e.GerarHolerit = pl::Trim(Param("pExportHolerit")) == "1";
  e.SalarioProf = Inteiro(Param("SalarioProfessor"));
  e.NSA = Inteiro(Param("NumeroSeqArq"));
  e.TipoEvento = Param("pTipoEventoOutros");
  e.DetPlanoSaude = Inteiro(Param("pDetPlanoSaude"));
  e.RazaoEstab = Param("pRazaoEstab");
  e.FormaLancamento = Inteiro(Param("pFormaLancamento"));
  e.Banco = Inteiro(Param("Banco"));
}

void TnmoxDPExportSal::DoProcess() {
  const int empresa = Inteiro(Param("CodigoEmpresa"));
  const int banco = Inteiro(Param("Banco"));
  const int codigoBanco = Inteiro(Param("CodigoBanco"));
  std::unique_ptr<TmoxOExportBase> exportador;
  auto concluir = [&] {
    if (exportador) {
      TmoxOGerarSalario& g = exportador->GetGerarSalario();
      FGerados = g.Gerados;
      if (FGerados == 0 && !g.MsgCancelar) exportador->GetGerenteAviso().AddAviso("Arquivo sem remessa bancária.");
      exportador->GetGerenteAviso().Listar(GetMsgTreeLista());
      exportador.reset();
    }
    // A bank without layout, recorded inside the automated calculation,
    // fails the company's step instead of passing for a file sent.
    if (FErroRegistrado)
      pl::ControleCalcAutoEtapaEmp().AtualizarStatusEtapaConfig(empresa, pl::tGeracaoExportSal, pl::tsecaErro,
                                                                FPrimeiroErro);
    else
      pl::ControleCalcAutoEtapaEmp().AtualizarStatusEtapaConfig(empresa, pl::tGeracaoExportSal, pl::tsecaConcluido,
                                                                "");
  };
  try {
    if (banco != 0 && codigoBanco == 341 && pl::Trim(Param("pExportHolerit")) == "1" &&
        pl::Trim(Param("CodigoPerCalc")).empty() && pl::BitLigado(Param("GerarVlr"), 1)) {
      Reportar("Para Gerar com Holerit e para Salários, é necessário informar o Período de Cálculo!");
      concluir();
      return;
    }
    // Layout 0 without the PIX file, and any pair without a layout, reports
    // the bank as not available and writes nothing.
    try {
      FClasseExportador = NomeClasseExportadorSalario(codigoBanco, banco);
    } catch (const pl::Exception& e) {
      Reportar(e.what());
      concluir();
      return;
    }
    exportador = CriarExportador(codigoBanco, banco);
    if (pl::EhCalcAutoFolha())
      exportador->GetGerenteAviso().AddTituloMensagem("Geração de Exportação de Salários", pl::ntMsgConfirmacao);
    pl::TParams params;
    params.Add("pCodigoEmpresa", pl::ftInteger).SetAsInteger(empresa);
    params.Add("pCodigoEstab", pl::ftInteger).SetAsInteger(Inteiro(Param("CodigoEstab")));
    params.Add("pCodigoBanco", pl::ftInteger).SetAsInteger(codigoBanco);
    params.Add("pNumeroAgencia", pl::ftInteger).SetAsInteger(Inteiro(Param("AgenciaEmpresa")));
    const std::string conta = pl::Trim(Param("NumeroConta1"));
    params.Add("pNumeroConta", pl::ftString).SetAsString(conta.empty() ? "0" : conta);
    params.Add("pNumeroSeqArq", pl::ftInteger).SetAsInteger(Inteiro(Param("NumeroSeqArq")));
    params.Add("pNumeroSeqHolerit", pl::ftInteger).SetAsInteger(Inteiro(Param("NumeroSeqHolerit")));
    ExecutarModelo("EstabAgenciaUpd", params);
    if (pl::Trim(Param("pExportHolerit")) == "1") ExecutarModelo("EstabAgenciaUpd1", params);
    PreencherExportador(*exportador);
    exportador->Executar();
    if (Inteiro(Param("NumeroSeqArq")) < exportador->NSA) {
      Item("NumeroSeqArq").SetAsInteger(exportador->NSA);
      params.ParamByName("pNumeroSeqArq").SetAsInteger(exportador->NSA);
      ExecutarModelo("EstabAgenciaUpd", params);
    }
  } catch (...) {
    concluir();
    throw;
  }
  concluir();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPExportSal);
