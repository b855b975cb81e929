#pragma once
// The check that the vacation provision of a competence was calculated: the
// employees of a selection without a provision row of that competence,
// reported to observers (two notifications per employee), never an error of
// its own.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Variant.h"

namespace staffdesk {

// Kinds of a notification of the check (apart from the notice kinds of the
// notice tree, which share the name).
namespace competenciaanterior {
enum TnTipoMensagem : std::uint8_t {
  nErro = 0,
  nInformacao = 1,
  nSucesso = 2,
  nInformacaoDadosEmpresa = 3,
};
}  // namespace competenciaanterior

struct TNotificacao {
  competenciaanterior::TnTipoMensagem ATipoMensagem = competenciaanterior::nErro;
  std::string AMensagemRodape;
  std::int32_t ACodigoEmpresa = 0;
  std::int32_t ACodigoEstab = 0;
  std::int32_t ACodigoFuncContr = 0;
};

class IObserver {
 public:
  virtual ~IObserver() = default;
  virtual void ReceberNotificacao(const TNotificacao& notificacao) = 0;
};

class ISubject {
 public:
  virtual ~ISubject() = default;
  // The current notification to every observer, in the order they were added.
  virtual void NotificarObservadores() = 0;
};

class ICalculoCompetenciaAnterior {
 public:
  virtual ~ICalculoCompetenciaAnterior() = default;
  // Observers are not owned: they must outlive the check.
  virtual ICalculoCompetenciaAnterior& AdicionarObserver(IObserver* observer) = 0;
  virtual ICalculoCompetenciaAnterior& RemoverObserver(IObserver* observer) = 0;
  virtual ICalculoCompetenciaAnterior& SetCodigoEmpresa(const std::string& v) = 0;
  virtual ICalculoCompetenciaAnterior& SetCodigoGrupoProc(int v) = 0;
  virtual ICalculoCompetenciaAnterior& SetCodigoEstab(const std::string& v) = 0;
  virtual ICalculoCompetenciaAnterior& SetClassifOrgan(const std::string& v) = 0;
  virtual ICalculoCompetenciaAnterior& SetCodigoFuncContr(const std::string& v) = 0;
  virtual ICalculoCompetenciaAnterior& SetCodigoSindicato(const std::string& v) = 0;
  virtual ICalculoCompetenciaAnterior& SetCodigoTipoContr(const std::string& v) = 0;
  virtual ICalculoCompetenciaAnterior& SetCompetIni(pl::TDateTime v) = 0;
  virtual std::string MontarFiltroSelecao() = 0;
  virtual void Validar() = 0;
};

class TValidarCalculoCompetenciaAnterior : public ISubject, public ICalculoCompetenciaAnterior {
 public:
  static std::shared_ptr<ICalculoCompetenciaAnterior> New();

  void NotificarObservadores() override;
  ICalculoCompetenciaAnterior& AdicionarObserver(IObserver* observer) override;
  ICalculoCompetenciaAnterior& RemoverObserver(IObserver* observer) override;
  ICalculoCompetenciaAnterior& SetCodigoEmpresa(const std::string& v) override;
  ICalculoCompetenciaAnterior& SetCodigoGrupoProc(int v) override;
  ICalculoCompetenciaAnterior& SetCodigoEstab(const std::string& v) override;
  ICalculoCompetenciaAnterior& SetClassifOrgan(const std::string& v) override;
  ICalculoCompetenciaAnterior& SetCodigoFuncContr(const std::string& v) override;
  ICalculoCompetenciaAnterior& SetCodigoSindicato(const std::string& v) override;
  ICalculoCompetenciaAnterior& SetCodigoTipoContr(const std::string& v) override;
  ICalculoCompetenciaAnterior& SetCompetIni(pl::TDateTime v) override;
  std::string MontarFiltroSelecao() override;
  void Validar() override;

 private:
  std::string FCodigoEmpresa;
  std::int32_t FCodigoGrupoProc = 0;
  std::string FCodigoEstab, FClassifOrgan, FCodigoFuncContr, FCodigoSindicato, FCodigoTipoContr;
  std::string FCompetIni;
  std::vector<IObserver*> FObserver;
  TNotificacao FNotificacao;
};

class TnMoxSQLCalculoCompetenciaAnteriorUtil {
 public:
  // Two slots: the competence (an SQL literal) and the selection filter.
  static std::string GetSQLCalculoCompetenciaAnteriorUtil();
};

}  // namespace staffdesk
