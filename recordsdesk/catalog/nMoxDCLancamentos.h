#pragma once
// Look-ups of the postings into previous periods: employee contracts,
// events, teachers' class types and situations. Each keeps its rows in the
// main dataset; a caller reads the chosen row's key column.
#include <memory>

#include "platform/screens/DM.h"

namespace recordsdesk {

// A look-up over one query; members give the query and the key column.
class TnMoxDCConsultaSimples : public pl::TnDMDovodOroza {
 public:
  void DataModuleCreate() override;
  void Refresh() override;
  // The search form's default filter (none here: every row is listed).
  void SetarFiltroPadrao(const std::string& filtro) { filtroPadrao_ = filtro; }

 protected:
  virtual const char* SQL() const = 0;

 private:
  std::unique_ptr<pl::TnClientDataSet> dados_;
  std::string filtroPadrao_;
};

class TnMoxDCFuncContrato : public TnMoxDCConsultaSimples {
 public:
  static constexpr const char* kSQL =
      "SELECT A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, P.NOMEFUNC, A.DATAADM, A.DATADEM FROM FUNCCONTRATO A "
      "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = A.CODIGOFUNCPESSOA ORDER BY A.CODIGOEMPRESA, A.CODIGOFUNCCONTR";
  static constexpr const char* kChave = "CODIGOFUNCCONTR";

 protected:
  const char* SQL() const override { return kSQL; }
};

class TnMoxDCEvento : public TnMoxDCConsultaSimples {
 public:
  static constexpr const char* kSQL =
      "SELECT E.CODIGOEVENTO, E.DESCREVENTO FROM EVENTO E ORDER BY E.CODIGOEVENTO";
  static constexpr const char* kChave = "CODIGOEVENTO";

 protected:
  const char* SQL() const override { return kSQL; }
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
