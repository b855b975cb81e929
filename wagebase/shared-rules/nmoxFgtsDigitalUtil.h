#pragma once
// Events used in the calculations of a competence whose eSocial incidence
// (FGTS, social security) disagrees with the payroll incidences: they would
// make FGTS Digital and DCTFWeb differ from the payroll.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateUtils.h"

class TnmoxFgtsDigitalSQL {
 public:
  // %0:s the company filter (a complete condition on CE.CODIGOEMPRESA, the
  // calculated events' table, or empty); parameters :PDATAINICIAL and
  // :PDATAFINAL.
  static std::string PegarSQLInconsistenciaEventosIncidFGTSINSSNormal(std::string_view filtro);
  // The same over the terminations; the filter on RE.CODIGOEMPRESA.
  static std::string PegarSQLInconsistenciaEventosIncidFGTSINSSRescisao(std::string_view filtro);
};

class TnmoxFgtsDigitalUtil {
 public:
  // True when no event of the companies' monthly calculations of the
  // competence disagrees; otherwise the lists hold "code - description".
  static bool ValidouInconsistenciaEventosIncidFGTSINSSNormal(std::string_view empresas, pl::TDateTime compet,
                                                              bool calcAutomatizado);
  // The same for the terminations dated or paid in the competence (those of
  // a collective-agreement adjustment are left out).
  static bool ValidouInconsistenciaEventosIncidFGTSINSSRescisao(std::string_view empresas, pl::TDateTime compet,
                                                                bool calcAutomatizado);
  static void LiberarListaMensagem();

  static std::vector<std::string> FListaEventosFGTS;
  static std::vector<std::string> FListaEventosINSS;

 private:
  static bool Validar(const std::string& sql, pl::TDateTime compet, bool calcAutomatizado);
};
