/*
 * Runs TnCorrigeGenerators behind two checks: ValidarDado refuses to continue while a station is
 * listed as connected or when the user is not an administrator. Executar then collects the
 * progress and result lines in one TnAviso, tied to the message tree, and shows them at the end.
 */
#include "staffdesk/reduction-agreements/acquisition-periods/nMoxDPCorrecaoGenerators.h"

#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/ControleUsuario.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/CorrigeGenerators.h"
#include "platform/ui/Aviso.h"

namespace staffdesk {

namespace {
const char* const kSairDoSistema = "Favor solicitar aos usuários que saiam do sistema para possibilitar executar o processo.";
}

TnMoxDPCorrecaoGenerators::TnMoxDPCorrecaoGenerators() = default;
TnMoxDPCorrecaoGenerators::~TnMoxDPCorrecaoGenerators() = default;

void TnMoxDPCorrecaoGenerators::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                 const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "15 Utilitários\\410 Correção";
  a.SetCaption("Atualização de Generators");
  a.MenuIndex = 400;
  // The menu entry depends on this configuration setting.
  a.CriarMenu = pl::nConfig().GetUsarDPeSocial();
}

void TnMoxDPCorrecaoGenerators::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  SetMsgTreeExibir(true);
}

void TnMoxDPCorrecaoGenerators::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  // Created once the base has configured the form; Executar creates it itself if this step did not
  // run.
  FAvisos = std::make_unique<pl::TnAviso>(GetMsgTreeLista());
}

void TnMoxDPCorrecaoGenerators::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  VerificarEstacoesConectadas();
  VerificarAdministrador();
}

void TnMoxDPCorrecaoGenerators::VerificarEstacoesConectadas() {
  // Any other attachment may be inserting rows while the generators move:
  // the update runs only alone.
  std::vector<pl::TnEstacao> estacoes;
  // A failed lookup blocks the run as well: not knowing who is connected is not treated as nobody
  // being connected.
  try {
    estacoes = pl::PegarUsuarios();
  } catch (const std::exception& e) {
    throw pl::Exception(std::string("Não foi possível determinar a quantidade de estações utilizando o banco de dados.") +
                        "\r\n" + kSairDoSistema + "\r\n" + e.what());
  }
  // Any entry blocks the run, so the list is taken to hold only stations other than this one.
  if (!estacoes.empty())
    throw pl::Exception("Há " + std::to_string(estacoes.size()) + " estação(ões) utilizando o banco de dados.\r\n" +
                        kSairDoSistema + "\r\nLista de estação(ões):\r\n" + pl::PegarUsuariosResumoStr(estacoes));
}

void TnMoxDPCorrecaoGenerators::VerificarAdministrador() {
  if (!pl::ControleUsuario()->EhAdministrador())
    throw pl::Exception("O usuário deve ser administrador para executar o processo.");
}

void TnMoxDPCorrecaoGenerators::Executar() {
  pl::TnDMDovodOroza::Executar();
  if (!FAvisos) FAvisos = std::make_unique<pl::TnAviso>(GetMsgTreeLista());
  // A second run on the same form must not show the messages of the first.
  FAvisos->LimparTodosOsAvisos();
  FAvisos->AddTituloMensagem("Iniciando atualização de Generators.", pl::ntMsgConfirmacao);
  FAvisos->AddInformacao("Iniciado em: " + pl::FormatDateTime("hh:mm:ss", pl::Now()));
  {
    // The corrector is destroyed at the end of this scope, before success is announced. Its
    // messages arrive only when all its work is done, and an exception skips both the success line
    // and Listar.
    auto corrige = std::make_unique<pl::TnCorrigeGenerators>();
    for (const std::string& m : corrige->Executar()) FAvisos->AddInformacao(m);
  }
  FAvisos->AddInformacao("Generators atualizados!");
  FAvisos->Listar();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPCorrecaoGenerators);
