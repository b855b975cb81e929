#pragma once
// Look-ups over one query each: reasons of salary and history changes,
// teachers' class types and situations. Each keeps its rows in the main
// dataset; a caller reads the chosen row's key columns.
#include <memory>

#include "platform/core/Variant.h"
#include "platform/screens/DM.h"

namespace recordsdesk {

// A look-up over one query; members give the query and the key column.
class TnMoxDCConsultaSimples : public pl::TnDMDovodOroza {
 public:
  void DataModuleCreate() override;
  void Refresh() override;
  // The search form's default filter (none here: every row is listed).
  void SetarFiltroPadrao(const std::string& filtro) { filtroPadrao_ = filtro; }
  const std::string& FiltroPadrao() const { return filtroPadrao_; }

 protected:
  virtual const char* SQL() const = 0;
  // Values of the query's parameters (none by default).
  virtual pl::Variant Parametros() const { return {}; }
  // The window's caption ("" keeps the form's).
  virtual const char* Titulo() const { return ""; }

 private:
  std::unique_ptr<pl::TnClientDataSet> dados_;
  std::string filtroPadrao_;
};

// The reasons of salary and history changes; its menu placements are those
// of its catalogue entry.
class TnMoxDCMotivo : public TnMoxDCConsultaSimples {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static constexpr int kTipoObjeto = 2;
  int PegarTipoObjeto() const { return kTipoObjeto; }
  static constexpr const char* kSQL =
      "Select t_t.CODIGOMOTIVO,t_t.TIPOALTERACAO,t_t.DESCRMOTIVO from MOTIVO t_t ORDER BY t_t.CodigoMotivo";
  static constexpr const char* kChave = "CODIGOMOTIVO";
  static constexpr const char* kTitulo = "Motivos de Alterações";

 protected:
  const char* SQL() const override { return kSQL; }
  const char* Titulo() const override { return kTitulo; }
};

class TnMoxDCProfTipoAula : public TnMoxDCConsultaSimples {
 public:
  static constexpr const char* kSQL =
      "SELECT T.CODIGOPROFTIPOAULA, T.DESCRPROFTIPOAULA FROM PROFTIPOAULA T ORDER BY T.CODIGOPROFTIPOAULA";
  static constexpr const char* kChave = "CODIGOPROFTIPOAULA";

 protected:
  const char* SQL() const override { return kSQL; }
};

class TnMoxDCSituacao : public TnMoxDCConsultaSimples {
 public:
  static constexpr const char* kSQL = "SELECT S.CODIGOSIT, S.DESCRSIT FROM SITUACAO S ORDER BY S.CODIGOSIT";
  static constexpr const char* kChave = "CODIGOSIT";

 protected:
  const char* SQL() const override { return kSQL; }
};

}  // namespace recordsdesk
