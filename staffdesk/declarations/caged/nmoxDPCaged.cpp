#include "staffdesk/declarations/caged/nmoxDPCaged.h"

#include <exception>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/declarations/caged/CagedArquivo.h"
#include "wagebase/rais-caged/Dadoscaged.h"
#include "wagebase/rais-caged/nmoxOCaged.h"

namespace staffdesk {

namespace {

using pl::TnTipoValor;

const char* const kTituloFaseamento =
    "A partir de janeiro de 2020 as empresas pertencentes aos Grupos 1, 2 e 3 estão dispensados do envio do CAGED. "
    "Desta forma as empresas abaixo não foram geradas:";

const pl::ParamItemDef kForm[] = {
    {.Alias = "MeioFisico", .Caption = "Meio Físico", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Disquete=2;Fita=3;Outros=4", .Hint = "Meio Físico de Geração do Arquivo",
     .Tipo = TnTipoValor::Texto},
    {.Alias = "TipoCaged", .Caption = "Tipo Caged", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "0 - Normal=0;1 - Acerto - Exclusão de registro=1;2 - Acerto - Inclusão de registro=2;3 - "
                       "Acerto - Alteração de registro=3;4 - Percepção/Tramitação do seguro-desemprego=4",
     .Hint = "Tipo do Caged"},
    {.Alias = "pAcerto", .Caption = "Acerto", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Somente movimentações - Tramitação/Percepção (Não) = 0;Somente admitidos - "
                       "Tramitação/Percepção (Sim) = 1;Todas Movimentações = 2",
     .Tipo = TnTipoValor::Texto},
    {.Alias = "Compet", .Caption = "Competência", .Dicionario = "DICDATAMESANO", .Hint = "Mês/Ano de Competência",
     .Tipo = TnTipoValor::Texto},
    {.Alias = "pDataInicial", .Caption = "Data Inicial", .Dicionario = "DICDATA", .Hint = "Data Inicial",
     .Tipo = TnTipoValor::Texto},
    {.Alias = "pDataFinal", .Caption = "Data Final", .Dicionario = "DICDATA", .Hint = "Data Final",
     .Tipo = TnTipoValor::Texto},
    {.Alias = "pVersaoCaged", .Caption = "Versão do Caged", .CtrlType = pl::ntcComboBox, .CtrlNameValues = "4.00=2",
     .Value = "2", .Tipo = TnTipoValor::Texto},
    {.Alias = "CodigoGrupoProc", .Caption = "Grupo Processamento", .Consult = "nmoxDCGrupoProcessam",
     .Hint = "Código do Grupo de Processamento", .Tipo = TnTipoValor::Texto},
    {.Alias = "Empresas", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Hint = "Códigos das Empresas", .Tipo = TnTipoValor::Texto},
    {.Alias = "Estabs", .Caption = "Filiais", .Dicionario = "CodigoEstab", .ConsultMultSelect = true,
     .Hint = "Códigos das Filiais", .Tipo = TnTipoValor::Texto},
    {.Alias = "Funcs", .Caption = "Funcionários", .Dicionario = "CodigoFuncContr", .ConsultMultSelect = true,
     .Hint = "Códigos dos Funcionários", .Tipo = TnTipoValor::Texto},
    {.Alias = "pAutorizacaoMTE", .Caption = "Número Autorização M.T.E", .Dicionario = "DICNUMERICO",
     .Tipo = TnTipoValor::Texto},
    {.Alias = "pResponsavel", .Caption = "Responsável", .Dicionario = "CODIGOCONT", .Tipo = TnTipoValor::Texto},
    {.Alias = "pContato", .Caption = "Pessoa Contato", .Dicionario = "CODIGOCONT", .Tipo = TnTipoValor::Texto},
    {.Alias = "pGerarArq", .Caption = "Gerar Arquivo", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Único=1;Por Estabelecimento=2", .Hint = "Informar qual o modo de geração do arquivo",
     .Tipo = TnTipoValor::Texto},
    {.Alias = "PastaArq", .Caption = "Pasta Geração Arquivo", .Dicionario = "DICDIRETORIO",
     .Hint = "Pasta para geração do arquivo", .Tipo = TnTipoValor::Texto},
    {.Alias = "pDiretorioSalvar", .Dicionario = "DICDIRETORIO", .Visible = false, .Tipo = TnTipoValor::Texto},
};

int Int(const std::string& s) { return pl::StrToIntDef(pl::Trim(s), 0); }

pl::TDateTime LerData(const std::string& texto) {
  const std::string t = pl::Trim(texto);
  pl::TDateTime d = 0;
  if (t.empty()) return 0;
  if (pl::TryStrToDateTime(t, d)) return d;
  if (pl::TryStrToDateTime("01/" + t, d)) return d;
  return 0;
}

const char* const kSqlContador =
    "Select C.CodigoCont, C.TipoInscr from Contador C where C.CodigoCont = :pResponsavel order by 1";

}  // namespace

TnmoxDPCaged::TnmoxDPCaged() : FAvisosDPCaged(std::make_unique<pl::TnAviso>()) {}
TnmoxDPCaged::~TnmoxDPCaged() = default;

void TnmoxDPCaged::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos";
  a.SetCaption("CAGED");
  a.MenuIndex = 30;
  a.ShortCut = 0x4000 | 0x2000 | 'A';  // Ctrl+Shift+A
  a.ImageIndex = 69;
}

std::span<const pl::ParamItemDef> TnmoxDPCaged::FormParams() const { return kForm; }

void TnmoxDPCaged::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  TnDMDeclaracao::DepoisConfigurar(form);
  SetControlValues("MeioFisico", "4");
  SetControlValues("TipoCaged", "0");
  SetControlValues("pAcerto", "2");
  RegraTipo();
  if (!FPastaArq.empty()) SetControlValues("PastaArq", FPastaArq);
  SetControlValues("pGerarArq", "1");
}

void TnmoxDPCaged::RegraTipo() {
  const int t = Int(Param("TipoCaged"));
  const auto habilitar = [&](const char* a, bool on, bool obrigatorio) {
    EdEnabledField(a, on);
    EdRequiredField(a, on && obrigatorio);
    if (!on && !Param(a).empty()) SetControlValues(a, "");
  };
  habilitar("pDataInicial", t == 4, true);
  habilitar("pDataFinal", t == 4, true);
  habilitar("Compet", t != 4, true);
  habilitar("pAcerto", t != 0 && t != 4, true);
}

void TnmoxDPCaged::npqDovodOrozaParamChange(pl::TnpqParamItem& item) {
  TnDMDeclaracao::npqDovodOrozaParamChange(item);
  if (pl::SameText(item.Alias, "CodigoGrupoProc")) {
    const bool grupo = !pl::Trim(Param("CodigoGrupoProc")).empty();
    for (const char* a : {"Empresas", "Estabs", "Funcs"}) {
      EdEnabledField(a, !grupo);
      if (grupo && !Param(a).empty()) SetControlValues(a, "");
    }
    if (!grupo) SetControlValues("Empresas", pl::PegarValorExternalVar("gCodigoEmpresa"));
  } else if (pl::SameText(item.Alias, "Empresas")) {
    const std::string e = pl::Trim(Param("Empresas"));
    const bool uma = !e.empty() && e.find("..") == std::string::npos && e.find(';') == std::string::npos;
    for (const char* a : {"Estabs", "Funcs"}) {
      EdEnabledField(a, uma);
      if (!uma && !Param(a).empty()) SetControlValues(a, "");
    }
  } else if (pl::SameText(item.Alias, "TipoCaged")) {
    RegraTipo();
  }
}

void TnmoxDPCaged::Refresh() {
  TnDMDeclaracao::Refresh();
  AjustarEmpresasPeloGrupo(false);
}

void TnmoxDPCaged::ValidarDado() {
  TnDMDeclaracao::ValidarDado();
  const int t = Int(Param("TipoCaged"));
  if (t == 4) {
    if (pl::Trim(Param("pDataInicial")).empty()) throw pl::EnParam(Item("pDataInicial"), "Data Inicial não pode ser vazia!");
    if (pl::Trim(Param("pDataFinal")).empty() ||
        LerData(Param("pDataFinal")) < LerData(Param("pDataInicial")))
      throw pl::EnParam(Item("pDataFinal"), "Data final não pode ser menor que a data inicial!");
  } else if (LerData(Param("Compet")) == 0) {
    throw pl::EnParam(Item("Compet"), "Competência Inválida!");
  }
  const int meio = Int(Param("MeioFisico"));
  if (meio < 2 || meio > 4) throw pl::EnParam(Item("MeioFisico"), "Meio Físico Inválido!");
  if (pl::Trim(Param("PastaArq")).empty())
    throw pl::EnParam(Item("PastaArq"), "Favor Informar a Pasta de Geração do Arquivo!");
}

void TnmoxDPCaged::AbrirConsultaFaseamento() {
  // Opened for each run with that run's selection.
  FEmpresasFaseamento.clear();
  std::string sql =
      "SELECT EMPRESA.CODIGOEMPRESA, EMPRESA.NOMEEMPRESA FROM ESOCIALCFG JOIN EMPRESA ON EMPRESA.CODIGOEMPRESA = "
      "ESOCIALCFG.CODIGOEMPRESA LEFT JOIN GRUPOEMPRESA ON GRUPOEMPRESA.CODIGOEMPRESAPROC = EMPRESA.CODIGOEMPRESA "
      "WHERE ESOCIALCFG.FASEAMENTO IN " +
      pl::TneSocialFaseamentoEnum::ListaSQL({1, 2, 3});
  if (!pl::Trim(Param("CodigoGrupoProc")).empty())
    sql += pl::FilterInterval("GRUPOEMPRESA.CODIGOGRUPOPROC", pl::Trim(Param("CodigoGrupoProc")));
  else
    sql += pl::FilterInterval("EMPRESA.CODIGOEMPRESA", pl::Trim(Param("Empresas")));
  auto ds = pl::ExecutarSQL(sql + " ORDER BY 1");
  for (ds->First(); !ds->Eof(); ds->Next()) FEmpresasFaseamento.insert(ds->Fields(0)->AsInteger());
}

void TnmoxDPCaged::Executar() {
  TnDMDeclaracao::Executar();
  if (!FProgresso) FProgresso = std::make_unique<pl::TnFraProgresso>();
  if (Int(Param("pGerarArq")) == 1) FProgresso->Mostrar();
  else FProgresso->MostrarMultiplo();
  struct TFim {
    TnmoxDPCaged& t;
    ~TFim() { t.FProgresso->Esconder(); }
  } fim{*this};

  const auto contador = [](const std::string& codigo) {
    return pl::ExecutarSQL(kSqlContador, pl::VarArrayOf({Int(codigo)}));
  };
  {
    auto c = contador(Param("pContato"));
    c->First();
    if (!c->Eof() && c->Fields(0)->AsInteger() > 0 && c->Fields(1)->AsInteger() != 1)
      throw pl::Exception("Pessoa Contato deve ser com Tipo Inscrição CPF.");
  }
  const std::string pasta = Param("PastaArq");
  CriarPastaDeclaracao(pasta);
  FPastaArq = pasta;
  {
    auto r = contador(Param("pResponsavel"));
    r->First();
    FVersaoCaged = Int(Param("pVersaoCaged"));
    if (r->Eof()) throw pl::Exception(pl::Format("Falta informar o responsável pela entrega %0:s!", {"do CAGED"}));
  }
  if (Int(Param("TipoCaged")) == 4) {
    FDataInicial = LerData(Param("pDataInicial"));
    FDataFinal = LerData(Param("pDataFinal"));
  } else {
    FDataInicial = pl::StartOfTheMonth(LerData(Param("Compet")));
    FDataFinal = pl::IncMonth(FDataInicial, 1) - 1;
  }
  AbrirConsultaFaseamento();
  if (Int(Param("pGerarArq")) != 2) {
    DoProcess(Param("Empresas"), Param("Estabs"), "");
    return;
  }
  std::string cond;
  if (!pl::Trim(Param("CodigoGrupoProc")).empty()) {
    cond = " join GrupoEmpresa G on  G.CodigoEmpresaProc = E.CodigoEmpresa " +
           pl::FilterInterval("G.CodigoGrupoProc", pl::Trim(Param("CodigoGrupoProc"))).replace(0, 5, " where ");
  } else {
    const std::string e = pl::FilterInterval("E.CodigoEmpresa", pl::Trim(Param("Empresas")));
    const std::string s = pl::FilterInterval("E.CodigoEstab", pl::Trim(Param("Estabs")));
    if (!(e + s).empty()) cond = " where 1 = 1" + e + s;
  }
  auto estabs = pl::ExecutarSQL("Select E.CodigoEmpresa, E.CodigoEstab, E.InscrFederal, E.NomeEstab from Estab E " +
                                cond + " order by 1, 2");
  estabs->First();
  if (!estabs->Eof()) FProgresso->MostrarTexto(nullptr, "Aguarde Carregando dados..." + estabs->Fields(3)->AsString());
  for (; !estabs->Eof(); estabs->Next())
    DoProcess(estabs->Fields(0)->AsString(), estabs->Fields(1)->AsString(),
              estabs->Fields(2)->IsNull() ? std::string() : estabs->Fields(2)->AsString());
}

void TnmoxDPCaged::DoProcess(const std::string& empresas, const std::string& estabs, const std::string& inscricao) {
  if (!FSou) FSou = std::make_unique<TmoxOCaged>();
  FAvisosDPCaged = std::make_unique<pl::TnAviso>(GetMsgTreeLista());
  struct TLista {
    TnmoxDPCaged& t;
    ~TLista() { t.FAvisosDPCaged->Listar(); }
  } lista{*this};
  const int t = Int(Param("TipoCaged"));
  FSou->MeioFisico = Int(Param("MeioFisico"));
  FSou->TipoCaged = t;
  FSou->DataInicial = FDataInicial;
  FSou->DataFinal = FDataFinal;
  FSou->CodigoGrupoProc = t == 4 ? 0 : Int(Param("CodigoGrupoProc"));
  FSou->Empresas = empresas;
  FSou->Estabs = estabs;
  FSou->Funcs = Param("Funcs");
  FSou->CagedProgresso = FProgresso.get();
  FSou->Responsavel = Int(Param("pResponsavel"));
  FSou->Contato = Int(Param("pContato"));
  FSou->Autoriz = Int(Param("pAutorizacaoMTE"));
  FSou->Relatorio = false;
  FSou->Acerto = pl::Trim(Param("pAcerto")).empty() ? 2 : Int(Param("pAcerto"));
  std::unique_ptr<TCaged> caged = FSou->GerarCaged();
  if (caged->TotalEstabelecimentos == 0) {
    FAvisosDPCaged->AddAviso("Empresa:" + empresas + " Filial: " + estabs +
                             ", Não existem dados a serem exportados para o CAGED!");
    return;
  }
  if (caged->TipoInscricao == 1)
    throw pl::Exception("O Tipo de Inscrição do Contador (Responsável) para o CAGED deve ser CEI ou CNPJ!");
  const pl::TDateTime inicio =
      pl::StartOfTheMonth(LerData(Param("Compet")) != 0 ? LerData(Param("Compet")) : LerData(Param("pDataInicial")));
  const bool faseamento = inicio >= pl::EncodeDate(2020, 1, 1);
  bool algumFora = !faseamento;
  for (int i = 0; i < caged->RegBCount() && !algumFora; ++i)
    if (!FEmpresasFaseamento.count(caged->GetRegB(i).CodigoEmpresa)) algumFora = true;
  std::set<int> deixadas;
  int titulo = -1;
  const auto listarDeixada = [&](int empresa) {
    if (!deixadas.insert(empresa).second) return;
    if (titulo < 0) titulo = FAvisosDPCaged->AddTituloMensagem(kTituloFaseamento, pl::ntMsgAviso);
    FAvisosDPCaged->SetTituloAtual(titulo);
    FAvisosDPCaged->AddAviso(std::to_string(empresa), empresa);
  };
  if (!algumFora) {
    for (int e : FEmpresasFaseamento) listarDeixada(e);
    return;
  }
  TnCagedParametros p;
  p.Pasta = Param("PastaArq");
  p.TipoCaged = t;
  p.MeioFisico = Int(Param("MeioFisico"));
  p.UmArquivoPorEstabelecimento = !inscricao.empty() || Int(Param("pGerarArq")) == 2;
  p.InicioPeriodo = FDataInicial;
  p.Hoje = pl::DataAtual();
  const auto incluir = [&](const TRegB& b) {
    if (faseamento && FEmpresasFaseamento.count(b.CodigoEmpresa)) {
      listarDeixada(b.CodigoEmpresa);
      return false;
    }
    return true;
  };
  const auto mensagem = [&](int tipo, const std::string& texto) { FAvisosDPCaged->Add(tipo, texto); };
  const std::vector<std::string> arquivos = GravarArquivoCaged(*caged, p, incluir, mensagem);
  FSou->FAvisos->Listar(GetMsgTreeLista());
  for (const std::string& a : arquivos) {
    FAvisosDPCaged->AddConfirmacao("CAGED gerado com sucesso!");
    FAvisosDPCaged->AddConfirmacao(a);
  }
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPCaged);
