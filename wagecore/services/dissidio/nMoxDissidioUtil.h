#pragma once
// Collective-agreement (dissídio) utilities of the salary-adjustment screens:
// the salary description, the normative salaries and single instalment an
// agreement copies, its effectuation and the removal of what it produced.
#include <string>

#include "platform/core/Variant.h"

namespace pl {
class ITreeMessager;
class TPersistentObj;
}  // namespace pl

class TnMoxSqlDissidio {
 public:
  static std::string PegarSqlDissidioIntegrado();
};

class TnMoxDissidioUtil {
 public:
  static std::string BuscarDescrSalario(int codigoEmpresa, int codigoFunc, pl::TDateTime dataAlteracao);
  static void InserirNormativoDissidio(int codigoSindDissidio, int codigoSindicato, pl::TDateTime dataAlteracao,
                                       pl::TDateTime dataBaseCalc, double percAjuste);
  static void InserirParcelaUnicaDissidio(int codigoSindDissidio, pl::TDateTime dataHomologacao);
  static void actCalcularDissidioEfetivacao(const std::string& codigoSindDissidio, const std::string& codigoEmpresa,
                                            const std::string& codigoFuncContr, const std::string& dataPagto,
                                            pl::TPersistentObj* sender, pl::ITreeMessager* msgTreeLista);
  // Asks twice; declining stops silently (EAbort).
  static void RemoverDissidio(int codigoSindDissidio, const std::string& descDissidio, int codigoEmpresa);
  static void RemoverPeriodoCalculoDissidio(int codigoSindDissidio);
  static void RemoverPeriodoCalculoDissidio(int codigoSindDissidio, int codigoEmpresa);
  // The employee-in-period rows tied to the agreement's salary rows; only
  // codes and a date, never a filter text, come from the caller.
  static void RemoverFuncPerCalculo(int codigoSindDissidio);
  static void RemoverFuncPerCalculo(int codigoSindDissidio, int codigoEmpresa);
  static void RemoverFuncPerCalculo(int codigoSindDissidio, int codigoEmpresa, int codigoFuncContr, int seq,
                                    pl::TDateTime data);
  static bool TemDissidioIntegrado(int codigoEmpresa, int codigoPerCalculo);

 private:
  static bool ValidarMsgFuncPercalculo(int codigoSindDissidio, int codigoEmpresa);
  static void ValidarParametroActCalcularDissidioEfetivacao(const std::string& codigoSindDissidio,
                                                            const std::string& codigoEmpresa,
                                                            const std::string& codigoFuncContr);
  static void RemoverFuncPerCalculoFiltro(const std::string& filtro);
};

// The eSocial check before an agreement's results are removed; raises when an assessment period of one of the
// agreement's calculation periods is closed.
void ValidarPeriodoApuracaoeSocialFechadoPorDissidio(int codigoSindDissidio, int codigoEmpresa);
