#include "staffdesk/portal/nMoxDPImportacaoeSocialEventos.h"

#include <cstdio>

#include "platform/core/Exceptions.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/portal/nMoxDPImportacaoeSocialEventosTabelas.h"

namespace staffdesk {

namespace {
constexpr int kLimiteTentativas = 5;

std::string Formatar(const char* fmt, const std::string& a, const std::string& b) {
  std::string r = fmt;
  const auto p1 = r.find("%s");
  r.replace(p1, 2, a);
  const auto p2 = r.find("%s", p1 + a.size());
  r.replace(p2, 2, b);
  return r;
}
}  // namespace

TnMoxDPImportacaoeSocialEventoBase::TnMoxDPImportacaoeSocialEventoBase(pl::TnWebHost* chrome, int codigoEmpresa)
    : FCodigoEmpresa(codigoEmpresa), FChromeControle(chrome) {}

void TnMoxDPImportacaoeSocialEventoBase::AddQuantidadeTentativasErro() {
  if (FEhImplementaTratamentoErro)
    ++FQuantidadeTentativasErro;
  else
    FQuantidadeTentativasErro = kLimiteTentativas;
}

void TnMoxDPImportacaoeSocialEventoBase::SubQuantidadeTentativasErro() {
  if (FQuantidadeTentativasErro > 0) --FQuantidadeTentativasErro;
}

void TnMoxDPImportacaoeSocialEventoBase::DocumentComplete(const std::string& endereco) {
  try {
    DoDocumentComplete(endereco);
  } catch (const std::exception& e) {
    ControleImpPortaleSocialEtapa().AtualizarStatusEtapa(FTipoEvento, TnStatusEtapaImpPortaleSocial::Erro, e.what());
    throw;
  }
}

void TnMoxDPImportacaoeSocialEventoBase::Notificar(const TnTextosNotificacao& textos) {
  try {
    DoNotificar(textos);
  } catch (const std::exception& e) {
    ControleImpPortaleSocialEtapa().AtualizarStatusEtapa(FTipoEvento, TnStatusEtapaImpPortaleSocial::Erro, e.what());
    throw;
  }
}

void TnMoxDPImportacaoeSocialEventoBase::ExecutarJS(const std::string& script) {
  if (!FChromeControle) throw pl::Exception("Navegador da importação do portal não informado.");
  FChromeControle->ExecutarJS(script, false);
}

void TnMoxDPImportacaoeSocialEventoBase::Finalizar(bool comErro) {
  FFinalizou = true;
  ExecutarComandosSql();
  if (comErro)
    ControleImpPortaleSocialEtapa().AtualizarStatusEtapa(FTipoEvento, TnStatusEtapaImpPortaleSocial::Erro,
                                                         "Não foi possível importar todos os registros do evento.");
  else
    ControleImpPortaleSocialEtapa().AtualizarStatusEtapa(FTipoEvento, TnStatusEtapaImpPortaleSocial::Concluida);
  ExecutarJS(TnMoxConstJSImpPortaleSocialEventos::GetJSNotificarFimEvento());
}

void TnMoxDPImportacaoeSocialEventoBase::NotificarFimDoEvento() { Finalizar(false); }
void TnMoxDPImportacaoeSocialEventoBase::NotificarFimDoEventoComErro() { Finalizar(true); }

void TnMoxDPImportacaoeSocialEventoBase::ExecutarComandosSql() {
  if (FListaComandos.empty()) return;
  auto* con = pl::nDMConexao();
  try {
    con->StartTransaction();
    try {
      for (const auto& sql : FListaComandos) pl::ExecutarSQLDireto(sql);
      con->Commit();
    } catch (...) {
      con->RollBack();
      throw;
    }
  } catch (const std::exception& e) {
    throw pl::Exception(Formatar("Falha ao gravar Evento %s. Erro: %s",
                                 TnImpPortaleSocialEtapasEnum::GetName(FTipoEvento), e.what()));
  }
}

TnMoxDPImportacaoeSocialEventoIniciar::TnMoxDPImportacaoeSocialEventoIniciar(pl::TnWebHost* chrome, int codigoEmpresa)
    : TnMoxDPImportacaoeSocialEventoBase(chrome, codigoEmpresa) {
  FTipoEvento = static_cast<std::uint8_t>(TnImpPortaleSocialEtapas::Iniciar);
}

void TnMoxDPImportacaoeSocialEventoIniciar::SetUtilizaOutorga(bool utiliza) {
  TnMoxDPImportacaoeSocialEventoBase::SetUtilizaOutorga(utiliza);
  if (utiliza) FAcoes = "SelecionaOutorga;";
}

void TnMoxDPImportacaoeSocialEventoIniciar::DoDocumentComplete(const std::string& endereco) {
  if (endereco == HostPortaleSocial() + "/portal/") {
    ExecutarJS(TnMoxConstJSImpPortaleSocialEventos::GetJSContinuarIniciar());
  } else if (endereco == HostLoginPortaleSocial() + "/login.aspx") {
    ExecutarJS(TnMoxConstJSImpPortaleSocialEventos::GetJSClicarCertificadoIniciar());
  } else if (endereco.find("/portal/Home/Inicial") != std::string::npos) {
    if (TnMoxImportacaoeSocialUtil::Pop(FAcoes) == "SelecionaOutorga")
      ExecutarJS(TnMoxConstJSImpPortaleSocialEventos::GetJSClicarAlterarPerfilIniciar());
    else
      NotificarFimDoEvento();
  } else if (endereco.find("/portal/Home/Index?trocarPerfil=true") != std::string::npos) {
    ExecutarJS(TnMoxConstJSImpPortaleSocialEventos::GetJSTrocarPerfilIniciar(
        ControleImpPortaleSocialUtil().PegarInscricaoFederalEmpresa(FCodigoEmpresa)));
  }
}

void TnMoxDPImportacaoeSocialEventoIniciar::DoNotificar(const TnTextosNotificacao&) {
  const std::string link = TnMoxImportacaoeSocialUtil::Pop(FLinks);
  if (!link.empty() && FChromeControle) FChromeControle->AbrirBowser(HostPortaleSocial() + link, true);
}

TnMoxDPImportacaoeSocialEventoFinalizar::TnMoxDPImportacaoeSocialEventoFinalizar(pl::TnWebHost* chrome,
                                                                                 int codigoEmpresa)
    : TnMoxDPImportacaoeSocialEventoBase(chrome, codigoEmpresa) {
  FTipoEvento = kUltimaEtapaPortaleSocial;
}

std::unique_ptr<TnMoxDPImportacaoeSocialEventoBase> TnMoxFabricaEventosImportacaoDadosPortaleSocial::CriarEtapa(
    std::uint8_t codigo, pl::TnWebHost* chrome, int codigoEmpresa) const {
  switch (codigo) {
    case 2: return std::make_unique<TnMoxDPImportacaoeSocialEventoIniciar>(chrome, codigoEmpresa);
    case 48: return std::make_unique<TnMoxDPImportacaoeSocialEventoFinalizar>(chrome, codigoEmpresa);
    case 3: return std::make_unique<TnMoxDPImportacaoeSocialEventoS1000>(chrome, codigoEmpresa);
    case 4: return std::make_unique<TnMoxDPImportacaoeSocialEventoS1005>(chrome, codigoEmpresa);
    case 6: return std::make_unique<TnMoxDPImportacaoeSocialEventoS1020>(chrome, codigoEmpresa);
    case 7: return std::make_unique<TnMoxDPImportacaoeSocialEventoS1030>(chrome, codigoEmpresa);
    case 9: return std::make_unique<TnMoxDPImportacaoeSocialEventoS1040>(chrome, codigoEmpresa);
    default: throw pl::Exception("Classe não localizada na fábrica");
  }
}

void TnMoxReversaoImportacaoDadosPortaleSocial::ExecutarReversao() {
  TnMoxFabricaEventosImportacaoDadosPortaleSocial fabrica;
  // Every step's hook is empty: the staged rows stay until the next run of
  // the step replaces them.
  for (std::uint8_t codigo : TnImpPortaleSocialEtapasEnum::GetValues())
    fabrica.CriarEtapa(codigo, nullptr, FCodigoEmpresa)->ReverterTabelaAuxiliar();
}

}  // namespace staffdesk
