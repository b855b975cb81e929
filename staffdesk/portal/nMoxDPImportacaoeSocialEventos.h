#pragma once
// The steps of a portal import. The manager hands each step every loaded
// page (DoDocumentComplete) and every message of the page scripts
// (DoNotificar); a step collects SQL statements while it reads and runs them
// in one transaction when it ends.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/screens/WebHost.h"
#include "staffdesk/portal/nMoxImpPortaleSocialEtapa.h"

namespace staffdesk {

using TnTextosNotificacao = std::vector<std::string>;

class TnMoxDPImportacaoeSocialEventoBase {
 public:
  TnMoxDPImportacaoeSocialEventoBase(pl::TnWebHost* chrome, int codigoEmpresa);
  virtual ~TnMoxDPImportacaoeSocialEventoBase() = default;
  TnMoxDPImportacaoeSocialEventoBase(const TnMoxDPImportacaoeSocialEventoBase&) = delete;
  TnMoxDPImportacaoeSocialEventoBase& operator=(const TnMoxDPImportacaoeSocialEventoBase&) = delete;

  void SetAcoes(std::string acoes) { FAcoes = std::move(acoes); }
  void SetCodigoEmpresa(int codigo) { FCodigoEmpresa = codigo; }
  void SetChromeControle(pl::TnWebHost* chrome) { FChromeControle = chrome; }
  void SetTipoEvento(std::uint8_t tipo) { FTipoEvento = tipo; }
  virtual void SetUtilizaOutorga(bool utiliza) { FUtilizaOutorga = utiliza; }

  void AddQuantidadeTentativasErro();
  void SubQuantidadeTentativasErro();

  // Page handlers: a failure records status 3 with its message and goes on.
  void DocumentComplete(const std::string& endereco);
  void Notificar(const TnTextosNotificacao& textos);

  virtual void AdicionarComandoSql(const TnTextosNotificacao&) {}
  virtual void ReverterTabelaAuxiliar() {}

  void NotificarFimDoEvento();
  void NotificarFimDoEventoComErro();
  void ExecutarComandosSql();

  bool Finalizou() const { return FFinalizou; }
  std::uint8_t TipoEvento() const { return FTipoEvento; }
  int QuantidadeTentativasErro() const { return FQuantidadeTentativasErro; }
  bool EhImplementaTratamentoErro() const { return FEhImplementaTratamentoErro; }
  bool UtilizaOutorga() const { return FUtilizaOutorga; }
  const std::vector<std::string>& ListaComandos() const { return FListaComandos; }

 protected:
  virtual void DoDocumentComplete(const std::string& endereco) = 0;
  virtual void DoNotificar(const TnTextosNotificacao& textos) = 0;
  void ExecutarJS(const std::string& script);
  void Finalizar(bool comErro);

  std::string FAcoes;
  int FCodigoEmpresa = 0;
  pl::TnWebHost* FChromeControle = nullptr;
  bool FFinalizou = false;
  std::uint8_t FTipoEvento = 0;
  std::vector<std::string> FListaComandos;
  bool FUtilizaOutorga = false;
  bool FEhImplementaTratamentoErro = false;
  int FQuantidadeTentativasErro = 0;
};

// Log-in by certificate and, with a power of attorney, the choice of the
// represented company.
class TnMoxDPImportacaoeSocialEventoIniciar : public TnMoxDPImportacaoeSocialEventoBase {
 public:
  TnMoxDPImportacaoeSocialEventoIniciar(pl::TnWebHost* chrome, int codigoEmpresa);
  void SetUtilizaOutorga(bool utiliza) override;

 protected:
  void DoDocumentComplete(const std::string& endereco) override;
  void DoNotificar(const TnTextosNotificacao& textos) override;

 private:
  std::string FLinks;
};

// End of the run.
class TnMoxDPImportacaoeSocialEventoFinalizar : public TnMoxDPImportacaoeSocialEventoBase {
 public:
  TnMoxDPImportacaoeSocialEventoFinalizar(pl::TnWebHost* chrome, int codigoEmpresa);

 protected:
  void DoDocumentComplete(const std::string&) override {}
  void DoNotificar(const TnTextosNotificacao&) override { NotificarFimDoEvento(); }
};

class TnMoxFabricaEventosImportacaoDadosPortaleSocial {
 public:
  std::unique_ptr<TnMoxDPImportacaoeSocialEventoBase> CriarEtapa(std::uint8_t codigo, pl::TnWebHost* chrome,
                                                                 int codigoEmpresa) const;
};

class TnMoxReversaoImportacaoDadosPortaleSocial {
 public:
  void SetCodigoEmpresa(int codigo) { FCodigoEmpresa = codigo; }
  void ExecutarReversao();

 private:
  int FCodigoEmpresa = 0;
};

}  // namespace staffdesk
