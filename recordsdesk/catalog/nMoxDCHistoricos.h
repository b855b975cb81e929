/*
 * Each class supplies a query, a key and a caption to TnMoxDCConsultaSimples, which runs the query
 * when the look-up is created and keeps the rows. Only the accounting locations pass a parameter
 * and filter by it; the other queries list their whole table.
 */
#pragma once
// Look-ups the history entry screens open from their code cells: unions,
// life insurances, accounting locations of the active company, benefit
// scales, transport-voucher scales and meal-voucher scales.
#include "recordsdesk/catalog/nMoxDCLancamentos.h"

namespace recordsdesk {

class TnMoxDCSindicato : public TnMoxDCConsultaSimples {
 public:
  static constexpr const char* kSQL =
      "SELECT CODIGOSIND, NOMESIND, INSCRFEDERAL, MESDATABASE FROM SINDICATO ORDER BY CODIGOSIND";
  // The key column has to stay in the select list of kSQL, because a caller reads it from the
  // chosen row.
  static constexpr const char* kChave = "CODIGOSIND";

 protected:
  const char* SQL() const override { return kSQL; }
  const char* Titulo() const override { return "Sindicatos"; }
};

class TnMoxDCSeguro : public TnMoxDCConsultaSimples {
 public:
  // Sorting by the key column gives the rows a stable order between refreshes.
  static constexpr const char* kSQL = "SELECT CODIGOSEGURO, NOMESEGURO FROM SEGURO ORDER BY CODIGOSEGURO";
  static constexpr const char* kChave = "CODIGOSEGURO";

 protected:
  const char* SQL() const override { return kSQL; }
  const char* Titulo() const override { return "Seguros"; }
};

// The locations of the active company ("gCodigoEmpresaAtiva").
class TnMoxDCLocalContabil : public TnMoxDCConsultaSimples {
 public:
  // The single :CodigoEmpresa takes the value Parametros() returns. The company is fixed by the
  // condition, so sorting by location alone is enough.
  static constexpr const char* kSQL =
      "SELECT CODIGOEMPRESA, CODIGOLOCALCTB, DESCRLOCALCTB FROM LOCALCONTABIL WHERE CODIGOEMPRESA = :CodigoEmpresa "
      "ORDER BY CODIGOLOCALCTB";
  // Two columns separated by a semicolon: the key pairs the company with the location, where the
  // other look-ups here have a single column.
  static constexpr const char* kChave = "CODIGOEMPRESA;CODIGOLOCALCTB";

 protected:
  const char* SQL() const override { return kSQL; }
  const char* Titulo() const override { return "Locais Contábeis"; }
  pl::Variant Parametros() const override;
};

class TnMoxDCBeneficioEscala : public TnMoxDCConsultaSimples {
 public:
  // No parameter appears in the text, so the empty default of Parametros() fits; adding one means
  // overriding that method too.
  static constexpr const char* kSQL =
      "SELECT CODIGOESCALABENEFICIO, DESCRESCALABENEFICIO FROM BENEFICIOESCALA ORDER BY CODIGOESCALABENEFICIO";
  static constexpr const char* kChave = "CODIGOESCALABENEFICIO";

 protected:
  const char* SQL() const override { return kSQL; }
  const char* Titulo() const override { return "Escalas de Benefício"; }
};

class TnMoxDCEscalaVT : public TnMoxDCConsultaSimples {
 public:
  static constexpr const char* kSQL = "SELECT CODIGOESCVT, DESCRESCVT FROM ESCALAVT ORDER BY CODIGOESCVT";
  static constexpr const char* kChave = "CODIGOESCVT";

 protected:
  const char* SQL() const override { return kSQL; }
  const char* Titulo() const override { return "Escalas de Vale Transporte"; }
};

class TnMoxDCRefeicaoEscala : public TnMoxDCConsultaSimples {
 public:
  // The description is for display only; the scale is identified by its code.
  static constexpr const char* kSQL =
      "SELECT CODIGOESCALAREFEICAO, DESCRESCALAREFEICAO FROM REFEICAOESCALA ORDER BY CODIGOESCALAREFEICAO";
  static constexpr const char* kChave = "CODIGOESCALAREFEICAO";

 protected:
  const char* SQL() const override { return kSQL; }
  const char* Titulo() const override { return "Escalas de Vale Refeição"; }
};

}  // namespace recordsdesk
