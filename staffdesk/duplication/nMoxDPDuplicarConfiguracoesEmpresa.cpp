#include "staffdesk/duplication/nMoxDPDuplicarConfiguracoesEmpresa.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/duplication/nMoxOrganogramaUtil.h"

using namespace pl;

namespace staffdesk {

namespace {

enum TipoNotificacao { kCriado, kAtualizado, kInconsistencia, kIgnorado, kFalha };

constexpr const char* kTextoTabelaGPS =
    "Tabela GPS não encontrado na empresa de destino. A Tabela GPS deverá ser duplicada.";

// The destination lacks the GPS table a row refers to (what the database's
// foreign key would refuse).
class ETabelaGPSAusente : public Exception {
 public:
  ETabelaGPSAusente() : Exception(kTextoTabelaGPS) {}
};

std::string TextoContagem(const std::string& rotulo, int n) {
  return rotulo + " (" + IntToStr(n) + (n < 2 ? " registro gerado)" : " registros gerados)");
}

// A floating-point parameter text; 0 when it is no number.
double Real(const std::string& t) {
  double v = 0;
  std::string s = Trim(t);
  for (char& c : s)
    if (c == ',') c = '.';
  try {
    std::size_t pos = 0;
    v = std::stod(s, &pos);
    if (pos != s.size()) v = 0;
  } catch (...) {
    v = 0;
  }
  return v;
}

}  // namespace

const ParamItemDef TnMoxDPDuplicarConfiguracoesEmpresa::Form[] = {
    {.Alias = "pCodigoEmpresaOrigem",
     .Caption = "Empresa Origem",
     .Dicionario = "DICCODIGOEMPRESAORIG",
     .Hint = "Informe o código da empresa de origem",
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pCodigoEstabOrigem",
     .Caption = "Filial Origem",
     .Dicionario = "DICCODIGOESTABORIG",
     .Hint = "Informe o código da filial de origem",
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pCodigoEmpresaDestino",
     .Caption = "Empresa Destino",
     .Dicionario = "DICCODIGOEMPRESADEST",
     .Hint = "Informe o código da empresa de destino",
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pCodigoEstabDestino",
     .Caption = "Filial Destino",
     .Dicionario = "DICCODIGOESTABDEST",
     .Hint = "Informe o Código da Filial de destino",
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pTabelas",
     .Caption = "Tabelas a Duplicar (Configurações)",
     .CtrlType = ntcCheckListBox,
     .CtrlNameValues =
         "Empresa=0;Porte Empresa e Regime Apuração Super Simples=1;Tabela GPS=2;GPS=3;Filial=4;"
         "Organogramas=5;Local Contábil=6",
     .Hint = "Selecione quais configurações serão duplicadas",
     .Tipo = TnTipoValor::Opcoes},
    {.Alias = "pSobscreve",
     .Caption = "Deseja Alterar Existentes",
     .Dicionario = "DICSIMNAO",
     .Hint = "Sobscreve a configuração caso exista"},
    {.Alias = "pDataOpcao",
     .Caption = "Data Opção",
     .Dicionario = "DICDATA",
     .Hint = "Informe a data de início da opção ",
     .CaptionSeparador = "Porte Empresa e Regime Apuração Super Simples",
     .Tipo = TnTipoValor::Data,
     .ExprRequired = "CONTAINS(PTABELAS,1)",
     .ExprEnabled = "CONTAINS(PTABELAS,1)"},
    {.Alias = "pCodigoBanco",
     .Caption = "Banco FGTS",
     .Dicionario = "CODIGOBANCO",
     .Consult = "nkivDCBanco",
     .Hint = "Banco FGTS",
     .CaptionSeparador = "Filial",
     .Tipo = TnTipoValor::Inteiro,
     .ExprEnabled = "CONTAINS(PTABELAS,4)"},
    {.Alias = "pAgencia",
     .Caption = "Agência FGTS",
     .Dicionario = "NumeroAgencia",
     .Hint = "Número da Agência para FGTS",
     .Tipo = TnTipoValor::Inteiro,
     .ExprEnabled = "CONTAINS(PTABELAS,4)"},
    {.Alias = "pContaFGTS",
     .Caption = "Conta FGTS",
     .Dicionario = "DICINTEIRO6",
     .Hint = "Conta do FGTS",
     .Tipo = TnTipoValor::Texto,
     .ExprEnabled = "CONTAINS(PTABELAS,4)"},
    {.Alias = "pDigContaFGTS",
     .Caption = "Dígito Conta FGTS",
     .Dicionario = "DICINTEIRO2",
     .Hint = "Dígito da Conta do FGTS",
     .Tipo = TnTipoValor::Texto,
     .ExprEnabled = "CONTAINS(PTABELAS,4)"},
    {.Alias = "pFichaRegistro",
     .Caption = "Ficha Registro",
     .Dicionario = "DICINTEIRO6",
     .Hint = "Número da Ficha Registro",
     .Tipo = TnTipoValor::Texto,
     .ExprEnabled = "CONTAINS(PTABELAS,4)"},
    {.Alias = "pNomePreposto",
     .Caption = "Responsável/Preposto",
     .Hint = "Nome do Responsável/Preposto",
     .Tipo = TnTipoValor::Texto,
     .ExprEnabled = "OR([CONTAINS(PTABELAS,4),CONTAINS(PTABELAS,3)])"},
    {.Alias = "pGerarEstabSind",
     .Caption = "Gerar Sindicatos Patronais",
     .Dicionario = "DICSIMNAO",
     .Hint = "Gera a Tabela de Sindicatos Patronais",
     .ExprEnabled = "CONTAINS(PTABELAS,4)"},
    {.Alias = "pDataInicialGPS",
     .Caption = "Data Inicial",
     .Dicionario = "DICDATA",
     .Hint = "Data Inicial",
     .CaptionSeparador = "GPS",
     .Tipo = TnTipoValor::Data,
     .ExprEnabled = "CONTAINS(PTABELAS,3)"},
    {.Alias = "pFPASGPS",
     .Caption = "FPAS",
     .Dicionario = "DICINTEIRO6",
     .Hint = "FPAS",
     .Tipo = TnTipoValor::Texto,
     .ExprEnabled = "CONTAINS(PTABELAS,3)"},
    {.Alias = "pTerceirosGPS",
     .Caption = "Terceiros",
     .Dicionario = "DICPERCENTUAL",
     .Hint = "Terceiros",
     .Tipo = TnTipoValor::Texto,
     .ExprEnabled = "CONTAINS(PTABELAS,3)"},
    {.Alias = "pPercRATGPS",
     .Caption = "Percentual RAT",
     .Dicionario = "DICPERCENTUAL",
     .Hint = "Percentual RAT",
     .Tipo = TnTipoValor::Texto,
     .ExprEnabled = "CONTAINS(PTABELAS,3)"},
    {.Alias = "pAcreFAPGPS",
     .Caption = "Acréscimo FAP",
     .Dicionario = "DICPERCENTUAL",
     .Hint = "Acréscimo FAP",
     .Tipo = TnTipoValor::Texto,
     .ExprEnabled = "CONTAINS(PTABELAS,3)"},
};

std::span<const ParamItemDef> TnMoxDPDuplicarConfiguracoesEmpresa::FormParams() const { return Form; }

void TnMoxDPDuplicarConfiguracoesEmpresa::GerarPrincAction(const TnClassInfo& c, TnActionList& l,
                                                           const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "10 Configurações\\100 Duplicar";
  a.SetCaption("Duplicar Configurações da Empresa");
  a.MenuIndex = 100;
}

void TnMoxDPDuplicarConfiguracoesEmpresa::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  // Every table is copied in a transaction of its own.
  SetNaoCriarTrans(true);
  SetMsgTreeExibir(true);
}

void TnMoxDPDuplicarConfiguracoesEmpresa::DepoisConfigurar(TnFrmVisual& form) {
  TnDMDovodOroza::DepoisConfigurar(form);
  form.Caption = "Duplicar Configurações da Empresa";
}

void TnMoxDPDuplicarConfiguracoesEmpresa::LerParametros() {
  FAviso = std::make_unique<TnAviso>(GetMsgTreeLista());
  auto inteiro = [this](const char* a) { return StrToIntDef(Trim(Param(a)), 0); };
  auto data = [this](const char* a) {
    TDateTime d = 0;
    return TryStrToDateTime(Trim(Param(a)), d) ? d : 0.0;
  };
  FCodigoEmpresaOrigem = inteiro("pCodigoEmpresaOrigem");
  FCodigoEstabOrigem = inteiro("pCodigoEstabOrigem");
  FCodigoEmpresaDestino = inteiro("pCodigoEmpresaDestino");
  FCodigoEstabDestino = inteiro("pCodigoEstabDestino");
  FSobscreverCasoExista = Item("pSobscreve").GetAsBoolean();
  FDataOpcao = data("pDataOpcao");
  FDataInicialGPS = data("pDataInicialGPS");
  FTabelas.clear();
  for (const std::string& t : StrToStrArray(Param("pTabelas"), ";"))
    if (!Trim(t).empty()) FTabelas.push_back(Trim(t));
}

void TnMoxDPDuplicarConfiguracoesEmpresa::ValidarDado() {
  TnDMDovodOroza::ValidarDado();
  LerParametros();
  if (FCodigoEmpresaOrigem == FCodigoEmpresaDestino && FCodigoEstabOrigem == FCodigoEstabDestino)
    throw EnParam(Item("pCodigoEmpresaDestino"),
                  "Não é possível replicar as informações para a mesma Empresa e Filial");
  auto cadastrada = [](int empresa, int estab) {
    return !nDMSQLDataSet()
                .PegarValorCampo("ESTAB", "CODIGOEMPRESA",
                                 "CODIGOEMPRESA = " + InteiroParaSQL(empresa) +
                                     " AND CODIGOESTAB = " + InteiroParaSQL(estab))
                .IsClear();
  };
  if (!cadastrada(FCodigoEmpresaOrigem, FCodigoEstabOrigem))
    throw EnParam(Item("pCodigoEmpresaOrigem"), "Empresa/Filial de Origem não está cadastrada.");
  if (!cadastrada(FCodigoEmpresaDestino, FCodigoEstabDestino))
    throw EnParam(Item("pCodigoEmpresaDestino"), "Empresa/Filial de Destino não está cadastrada.");
  for (const std::string& t : FTabelas)
    if (t == "1" && FDataOpcao == 0)
      throw EnParam(Item("pDataOpcao"),
                    "Informe a data de início da opção do Porte Empresa e Regime Apuração Super Simples.");
}

void TnMoxDPDuplicarConfiguracoesEmpresa::Executar() {
  TnDMDovodOroza::Executar();
  struct Listar {
    std::unique_ptr<TnAviso>& aviso;
    ~Listar() {
      if (aviso) aviso->Listar();
      aviso.reset();
    }
  } listar{FAviso};
  if (!FAviso) FAviso = std::make_unique<TnAviso>(GetMsgTreeLista());
  for (const std::string& t : FTabelas) DuplicarTabela(StrToIntDef(t, -1));
  if (FAviso->IsEmpty()) FAviso->AddInformacao("Processo executado sem alterações");
}

void TnMoxDPDuplicarConfiguracoesEmpresa::DuplicarTabela(int opcao) {
  switch (opcao) {
    case 0:
      DuplicarEmpresa();
      break;
    case 1:
      DuplicarPorteEmpresa();
      break;
    case 2:
      DuplicarTabelasGPS();
      break;
    case 3:
      DuplicarGPS();
      break;
    case 4:
      DuplicarFilial();
      break;
    case 5:
      DuplicarOrganogramas();
      break;
    case 6:
      DuplicarLocalContabil();
      break;
    default:
      FAviso->AddErro("Tabela de Configuração não foi programada para duplicação");
  }
}

void TnMoxDPDuplicarConfiguracoesEmpresa::Notificar(int tipo, const std::string& texto) {
  static constexpr const char* kTitulos[] = {
      "Configuração Criada", "Configuração Atualizada", "Configuração com inconsistência, verifique",
      "Empresa de Origem igual a de Destino, configuração ignorada", "Configuração não gerada"};
  FAviso->AddTituloMensagem(kTitulos[tipo], 5);
  switch (tipo) {
    case kCriado:
    case kAtualizado:
      FAviso->AddConfirmacao(texto);
      break;
    case kInconsistencia:
      FAviso->AddInconsistencia(texto);
      break;
    default:
      FAviso->AddAviso(texto);
  }
}

template <class F>
void TnMoxDPDuplicarConfiguracoesEmpresa::Passo(const char* prefixo, bool regraChaveEstrangeira, F&& passo) {
  TTransacao transacao;
  {
    TSavePoint ponto;
    try {
      passo();
      ponto.Liberar();
    } catch (const std::exception& e) {
      ponto.Desfazer();
      const std::string msg = e.what();
      const bool chave = dynamic_cast<const ETabelaGPSAusente*>(&e) != nullptr ||
                         UpperCase(msg).find("FOREIGN KEY") != std::string::npos;
      Notificar(kInconsistencia, std::string(prefixo) +
                                     ", Motivo: " + (regraChaveEstrangeira && chave ? kTextoTabelaGPS : msg));
    }
  }
  transacao.Commit();
}

std::unique_ptr<TnClientDataSet> TnMoxDPDuplicarConfiguracoesEmpresa::Abrir(const std::string& tabela,
                                                                            const std::string& condicao) {
  return ExecutarSQL("SELECT * FROM " + tabela + " WHERE " + condicao);
}

TnMoxDPDuplicarConfiguracoesEmpresa::Valores TnMoxDPDuplicarConfiguracoesEmpresa::ValoresOrigem(
    const TnClientDataSet& origem, const Valores& trocas) const {
  Valores v;
  for (int i = 0; i < origem.FieldCount(); ++i)
    v[UpperCase(origem.Fields(i)->FieldName())] = origem.Fields(i)->AsVariant();
  v["CODIGOEMPRESA"] = Variant(FCodigoEmpresaDestino);
  for (const auto& [nome, valor] : trocas)
    if (v.count(nome)) v[nome] = valor;
  return v;
}

TnMoxDPDuplicarConfiguracoesEmpresa::Valores TnMoxDPDuplicarConfiguracoesEmpresa::ValoresGPS(
    const TnClientDataSet& origem, bool comData) const {
  Valores trocas;
  if (!Trim(Param("pFPASGPS")).empty()) trocas["CODIGOFPAS"] = Variant(Trim(Param("pFPASGPS")));
  if (!Trim(Param("pTerceirosGPS")).empty()) trocas["TERCEIROS"] = Variant(Real(Param("pTerceirosGPS")));
  if (!Trim(Param("pPercRATGPS")).empty()) trocas["PERCPARTESAT"] = Variant(Real(Param("pPercRATGPS")));
  if (!Trim(Param("pAcreFAPGPS")).empty()) trocas["PERCACRESCFAP"] = Variant(Real(Param("pAcreFAPGPS")));
  if (comData && !Trim(Param("pDataInicialGPS")).empty())
    trocas["DATAINICIAL"] = Variant::FromDate(FDataInicialGPS);
  return ValoresOrigem(origem, trocas);
}

void TnMoxDPDuplicarConfiguracoesEmpresa::ConferirTabelaGPS(const Valores& valores) const {
  auto it = valores.find("CODIGOTABGPS");
  if (it == valores.end() || it->second.IsClear()) return;
  if (!nDMSQLDataSet().PegarTemRegistro("TABELAGPS", "CODIGOTABGPS",
                                        "CODIGOEMPRESA = " + InteiroParaSQL(FCodigoEmpresaDestino) +
                                            " AND CODIGOTABGPS = " + InteiroParaSQL(it->second.AsInteger())))
    throw ETabelaGPSAusente();
}

void TnMoxDPDuplicarConfiguracoesEmpresa::Inserir(const std::string& tabela, const Valores& valores) {
  std::string colunas, parametros;
  std::vector<Variant> v;
  for (const auto& [nome, valor] : valores) {
    colunas += (colunas.empty() ? "" : ", ") + nome;
    parametros += (parametros.empty() ? ":" : ", :") + nome;
    v.push_back(valor);
  }
  ExecutarSQLDireto("insert into " + tabela + " (" + colunas + ") values (" + parametros + ")", Variant(v));
}

void TnMoxDPDuplicarConfiguracoesEmpresa::Alterar(const std::string& tabela,
                                                  const std::vector<std::string>& chave,
                                                  const TnClientDataSet& destino, const Valores& valores) {
  std::string atribuicoes, condicao;
  std::vector<Variant> v;
  for (const auto& [nome, valor] : valores) {
    bool ehChave = false;
    for (const std::string& k : chave) ehChave = ehChave || k == nome;
    if (ehChave) continue;
    atribuicoes += (atribuicoes.empty() ? "" : ", ") + nome + " = :" + nome;
    v.push_back(valor);
  }
  for (const std::string& k : chave) {
    condicao += (condicao.empty() ? "" : " and ") + k + " = :K" + k;
    v.push_back(destino.FieldByName(k)->AsVariant());
  }
  if (atribuicoes.empty()) return;
  ExecutarSQLDireto("update " + tabela + " set " + atribuicoes + " where " + condicao, Variant(v));
}

// --- the steps ------------------------------------------------------------------------------

void TnMoxDPDuplicarConfiguracoesEmpresa::DuplicarEmpresa() {
  if (FCodigoEmpresaOrigem == FCodigoEmpresaDestino) return Notificar(kIgnorado, "Empresa");
  Passo("Empresa", false, [this] {
    auto origem = Abrir("CFGEMPRESAMOX", "CODIGOEMPRESA = " + InteiroParaSQL(FCodigoEmpresaOrigem));
    if (origem->IsEmpty()) return Notificar(kFalha, "Configurações da Empresa não encontrada na origem");
    auto destino = Abrir("CFGEMPRESAMOX", "CODIGOEMPRESA = " + InteiroParaSQL(FCodigoEmpresaDestino));
    if (destino->IsEmpty()) {
      Inserir("CFGEMPRESAMOX", ValoresOrigem(*origem, {}));
      Notificar(kCriado, "Empresa");
    } else if (FSobscreverCasoExista) {
      Alterar("CFGEMPRESAMOX", {"CODIGOEMPRESA"}, *destino, ValoresOrigem(*origem, {}));
      Notificar(kAtualizado, "Empresa");
    }
  });
}

void TnMoxDPDuplicarConfiguracoesEmpresa::DuplicarPorteEmpresa() {
  const std::string rotulo = "Porte Empresa e Regime Apuração Super Simples";
  if (FCodigoEmpresaOrigem == FCodigoEmpresaDestino)
    return Notificar(kIgnorado, "Configurações do " + rotulo);
  Passo("Porte Empresa e Regime Apuração Super Simples", false, [this, &rotulo] {
    auto origem = Abrir("CFGEMPRESAMOXOPCAO O",
                        "O.CODIGOEMPRESA = " + InteiroParaSQL(FCodigoEmpresaOrigem) +
                            " AND O.DATAOPCAO = (SELECT MAX(O1.DATAOPCAO) FROM CFGEMPRESAMOXOPCAO O1 WHERE "
                            "O.CODIGOEMPRESA = O1.CODIGOEMPRESA)");
    if (origem->IsEmpty())
      return Notificar(kFalha, "Configurações do " + rotulo + " não encontrada na origem");
    auto destino = Abrir("CFGEMPRESAMOXOPCAO", "CODIGOEMPRESA = " + InteiroParaSQL(FCodigoEmpresaDestino) +
                                                   " AND DATAOPCAO = " + DataParaSQL(FDataOpcao));
    if (destino->IsEmpty()) {
      Inserir("CFGEMPRESAMOXOPCAO", ValoresOrigem(*origem, {{"DATAOPCAO", Variant::FromDate(FDataOpcao)}}));
      Notificar(kCriado, rotulo);
    } else if (FSobscreverCasoExista) {
      Alterar("CFGEMPRESAMOXOPCAO", {"CODIGOEMPRESA", "DATAOPCAO"}, *destino, ValoresOrigem(*origem, {}));
      Notificar(kAtualizado, rotulo);
    }
  });
}

void TnMoxDPDuplicarConfiguracoesEmpresa::DuplicarTabelasGPS() {
  if (FCodigoEmpresaOrigem == FCodigoEmpresaDestino) return Notificar(kIgnorado, "Tabela GPS");
  Passo("Tabela GPS", false, [this] {
    auto origem = Abrir("TABELAGPS", "CODIGOEMPRESA = " + InteiroParaSQL(FCodigoEmpresaOrigem));
    if (origem->IsEmpty()) return Notificar(kFalha, "Tabela GPS não encontrada na origem");
    auto destino = Abrir("TABELAGPS", "CODIGOEMPRESA = " + InteiroParaSQL(FCodigoEmpresaDestino));
    int criados = 0, atualizados = 0;
    for (origem->First(); !origem->Eof(); origem->Next()) {
      if (!destino->Locate("CODIGOTABGPS", origem->FieldByName("CODIGOTABGPS")->AsVariant())) {
        Inserir("TABELAGPS", ValoresGPS(*origem, true));
        ++criados;
      } else if (FSobscreverCasoExista) {
        Alterar("TABELAGPS", {"CODIGOEMPRESA", "CODIGOTABGPS"}, *destino, ValoresOrigem(*origem, {}));
        ++atualizados;
      }
    }
    if (criados > 0) Notificar(kCriado, TextoContagem("Tabela GPS", criados));
    if (atualizados > 0) Notificar(kAtualizado, TextoContagem("Tabela GPS", atualizados));
  });
}

void TnMoxDPDuplicarConfiguracoesEmpresa::DuplicarGPS() {
  if (FCodigoEmpresaOrigem == FCodigoEmpresaDestino) return Notificar(kIgnorado, "GPS");
  Passo("GPS", true, [this] {
    const std::string empresa = "G.CODIGOEMPRESA = " + InteiroParaSQL(FCodigoEmpresaOrigem);
    const std::string ultimaDaTabela =
        " AND G.DATAINICIAL = (SELECT MAX(DATAINICIAL) FROM GPS G1 WHERE G1.CODIGOEMPRESA = G.CODIGOEMPRESA "
        "AND "
        "G1.CODIGOTABGPS = G.CODIGOTABGPS GROUP BY G1.CODIGOEMPRESA, G1.CODIGOTABGPS)";
    auto origem = Abrir(
        "GPS G", empresa + (FDataInicialGPS != 0 ? " AND G.DATAINICIAL = " + DataParaSQL(FDataInicialGPS)
                                                 : ultimaDaTabela));
    if (FDataInicialGPS != 0 && origem->IsEmpty())
      origem = Abrir("GPS G",
                     empresa +
                         " AND G.DATAINICIAL = (SELECT MAX(DATAINICIAL) FROM GPS G1 WHERE G1.CODIGOEMPRESA = "
                         "G.CODIGOEMPRESA GROUP BY G1.CODIGOEMPRESA)");
    if (origem->IsEmpty()) return Notificar(kFalha, "Configurações da GPS não encontrada na origem");
    auto destino = Abrir("GPS", "CODIGOEMPRESA = " + InteiroParaSQL(FCodigoEmpresaDestino));
    int criados = 0, atualizados = 0;
    for (origem->First(); !origem->Eof(); origem->Next()) {
      const bool existe =
          destino->Locate("CODIGOTABGPS;DATAINICIAL",
                          Variant(std::vector<Variant>{origem->FieldByName("CODIGOTABGPS")->AsVariant(),
                                                       origem->FieldByName("DATAINICIAL")->AsVariant()}));
      if (!existe) {
        const Valores v = ValoresGPS(*origem, true);
        ConferirTabelaGPS(v);
        Inserir("GPS", v);
        ++criados;
      } else if (FSobscreverCasoExista) {
        const Valores v = ValoresGPS(*origem, false);
        ConferirTabelaGPS(v);
        Alterar("GPS", {"CODIGOEMPRESA", "CODIGOTABGPS", "DATAINICIAL"}, *destino, v);
        ++atualizados;
      }
    }
    if (criados > 0) Notificar(kCriado, TextoContagem("GPS", criados));
    if (atualizados > 0) Notificar(kAtualizado, TextoContagem("GPS", atualizados));
  });
}

void TnMoxDPDuplicarConfiguracoesEmpresa::DuplicarFilial() {
  Passo("Filial", true, [this] {
    const std::string filial = [this](int e, int f) {
      return "CODIGOEMPRESA = " + InteiroParaSQL(e) + " AND CODIGOESTAB = " + InteiroParaSQL(f);
    }(FCodigoEmpresaOrigem, FCodigoEstabOrigem);
    auto origem = Abrir("CFGESTABMOX", filial);
    if (origem->IsEmpty()) return Notificar(kFalha, "Configurações da Filial não encontrada na origem");
    auto destino = Abrir("CFGESTABMOX", "CODIGOEMPRESA = " + InteiroParaSQL(FCodigoEmpresaDestino) +
                                            " AND CODIGOESTAB = " + InteiroParaSQL(FCodigoEstabDestino));
    auto inteiro = [this](const char* a) { return Variant(StrToIntDef(Trim(Param(a)), 0)); };
    const Valores filialValores{{"CODIGOESTAB", Variant(FCodigoEstabDestino)},
                                {"CODIGOBANCOFGTS", inteiro("pCodigoBanco")},
                                {"NUMEROAGENCIAFGTS", inteiro("pAgencia")},
                                {"CONTAFGTS", Variant(Real(Param("pContaFGTS")))},
                                {"DIGITOCONTAFGTS", Variant(Param("pDigContaFGTS"))},
                                {"FICHAREG", inteiro("pFichaRegistro")},
                                {"NOMEPREPOSTO", Variant(Param("pNomePreposto"))},
                                {"EMPRESAFGTS", Variant::Null()}};
    const Valores v = ValoresOrigem(*origem, filialValores);
    if (destino->IsEmpty()) {
      ConferirTabelaGPS(v);
      Inserir("CFGESTABMOX", v);
      Notificar(kCriado, "Filial");
    } else if (FSobscreverCasoExista) {
      ConferirTabelaGPS(v);
      Alterar("CFGESTABMOX", {"CODIGOEMPRESA", "CODIGOESTAB"}, *destino, v);
      Notificar(kAtualizado, "Filial");
    } else {
      return;
    }
    DuplicarSindicatosPatronais();
  });
}

void TnMoxDPDuplicarConfiguracoesEmpresa::DuplicarSindicatosPatronais() {
  if (!Item("pGerarEstabSind").GetAsBoolean()) return;
  Passo("Sindicato Patronal", false, [this] {
    auto origem = Abrir("ESTABSIND", "CODIGOEMPRESA = " + InteiroParaSQL(FCodigoEmpresaOrigem) +
                                         " AND CODIGOESTAB = " + InteiroParaSQL(FCodigoEstabOrigem));
    if (origem->IsEmpty()) return Notificar(kFalha, "Sindicatos Patronais não encontrada na origem");
    auto destino = Abrir("ESTABSIND", "CODIGOEMPRESA = " + InteiroParaSQL(FCodigoEmpresaDestino) +
                                          " AND CODIGOESTAB = " + InteiroParaSQL(FCodigoEstabDestino));
    int criados = 0;
    for (origem->First(); !origem->Eof(); origem->Next()) {
      if (destino->Locate("CODIGOSIND", origem->FieldByName("CODIGOSIND")->AsVariant())) continue;
      Inserir("ESTABSIND", ValoresOrigem(*origem, {{"CODIGOESTAB", Variant(FCodigoEstabDestino)}}));
      ++criados;
    }
    if (criados > 0) Notificar(kCriado, TextoContagem("Sindicato Patronal", criados));
  });
}

void TnMoxDPDuplicarConfiguracoesEmpresa::DuplicarOrganogramas() {
  // The mask check, its question and the mask replacement come before the
  // step: an error there ends the run.
  std::string mascaraOrigem;
  if (MascaraOrganogDiferenteOrigemEDestino(FCodigoEmpresaOrigem, FCodigoEmpresaDestino, mascaraOrigem)) {
    if (OrganogramasEmUso(FCodigoEmpresaDestino))
      return Notificar(
          kFalha,
          "Máscara do organograma na empresa de origem e destino são diferêntes. Impossível prosseguir, "
          "existe lançamentos para os organogramas cadastrados.");
    if (mascaraOrigem.empty())
      return Notificar(kFalha,
                       "Configurações da empresa na origem não encontrada. Organograma não duplicado.");
    if (nMessageDlg(
            "Máscara do organograma na empresa de origem e destino são diferêntes.\nPara prosseguir é "
            "necessário excluir os ogranogramas existentes e adotar a máscara da empresa de "
            "origem.\nConfirma "
            "esta operação?",
            mtConfirmation, {"Sim", "Não"}, 0, 1) != 0)
      return Notificar(kFalha,
                       "Duplicação do organograma abortado pelo usuário por conter máscaras dos organogramas "
                       "diferêntes nas empresas de origem e destino.");
    if (!ExcluirOrganogramasEAtualizaMascara(FCodigoEmpresaDestino, mascaraOrigem))
      return Notificar(
          kFalha,
          "Configurações da empresa de destino não encontrada. Duplicação do organograma não gerada.");
    Notificar(kAtualizado,
              "Organogramas na empresa de destino removido e máscara do organograma atualizada com sucesso.");
  }
  Passo("Organograma", true, [this] {
    auto origem = Abrir("ORGANOGRAMA", "CODIGOEMPRESA = " + InteiroParaSQL(FCodigoEmpresaOrigem) +
                                           " AND CODIGOESTAB = " + InteiroParaSQL(FCodigoEstabOrigem));
    if (origem->IsEmpty()) return Notificar(kFalha, "Organograma não encontrada na origem");
    auto destino = Abrir("ORGANOGRAMA", "CODIGOEMPRESA = " + InteiroParaSQL(FCodigoEmpresaDestino) +
                                            " AND CODIGOESTAB = " + InteiroParaSQL(FCodigoEstabDestino));
    int criados = 0, atualizados = 0;
    for (origem->First(); !origem->Eof(); origem->Next()) {
      const Valores v = ValoresOrigem(*origem, {{"CODIGOESTAB", Variant(FCodigoEstabDestino)}});
      if (!destino->Locate("CLASSIFORGAN", origem->FieldByName("CLASSIFORGAN")->AsVariant())) {
        ConferirTabelaGPS(v);
        Inserir("ORGANOGRAMA", v);
        ++criados;
      } else if (FSobscreverCasoExista) {
        ConferirTabelaGPS(v);
        Alterar("ORGANOGRAMA", {"CODIGOEMPRESA", "CODIGOESTAB", "CLASSIFORGAN"}, *destino, v);
        ++atualizados;
      }
    }
    if (criados > 0) Notificar(kCriado, TextoContagem("Organograma", criados));
    if (atualizados > 0) Notificar(kAtualizado, TextoContagem("Organograma", atualizados));
  });
}

void TnMoxDPDuplicarConfiguracoesEmpresa::DuplicarLocalContabil() {
  if (FCodigoEmpresaOrigem == FCodigoEmpresaDestino) return Notificar(kIgnorado, "Local Contábil");
  Passo("Local Contábil", false, [this] {
    auto origem = Abrir("LOCALCONTABIL", "CODIGOEMPRESA = " + InteiroParaSQL(FCodigoEmpresaOrigem));
    if (origem->IsEmpty()) return Notificar(kFalha, "Local Contábil não encontrada na origem");
    auto destino = Abrir("LOCALCONTABIL", "CODIGOEMPRESA = " + InteiroParaSQL(FCodigoEmpresaDestino));
    int criados = 0, atualizados = 0;
    for (origem->First(); !origem->Eof(); origem->Next()) {
      if (!destino->Locate("CODIGOLOCALCTB", origem->FieldByName("CODIGOLOCALCTB")->AsVariant())) {
        Inserir("LOCALCONTABIL", ValoresOrigem(*origem, {}));
        ++criados;
      } else if (FSobscreverCasoExista) {
        Alterar("LOCALCONTABIL", {"CODIGOEMPRESA", "CODIGOLOCALCTB"}, *destino, ValoresOrigem(*origem, {}));
        ++atualizados;
      }
    }
    if (criados > 0) Notificar(kCriado, TextoContagem("Local Contábil", criados));
    if (atualizados > 0) Notificar(kAtualizado, TextoContagem("Local Contábil", atualizados));
  });
}

PL_REGISTER_CLASS(TnMoxDPDuplicarConfiguracoesEmpresa);

}  // namespace staffdesk
