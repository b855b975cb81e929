#pragma once
// The SEFIP service-taker and works records (20 and 21) as lines. Amounts
// are in cents; a negative amount or a value that does not fit its field is
// refused naming the record, the field and the taker.
#include <cstdint>
#include <string>
#include <string_view>

// Field 5 of records 20 and 21: the digits of the registration, zero-filled
// to 14 (kind 2) or 12 (other kinds) and blank-filled on the left to 14.
std::string InscricaoTomadorTipo20(int tipoInscr, std::string_view inscrFederal);

// Field 13 of record 20: the taker's GPS payment code when it is 1 or more,
// else the establishment's, zero-filled to 4; only for the codes 130, 135,
// 155 and 608, four blanks for the others.
std::string CodigoGPSTipo20(int codigoImposto, std::string_view codigoTomador, std::string_view codigoEstab);

struct TXRegistroTipo20 {
  int TipoInscrEmpresa = 0;      // field 2, from record 10
  std::string InscrEmpresa;      // field 3, from record 10
  int TipoInscrTomador = 0;      // field 4: OutraEmpresa.TipoInscr - 1
  std::string InscrTomador;      // field 5, from InscricaoTomadorTipo20
  std::string Nome;              // field 7
  std::string Endereco;          // field 8: street type, street, number, complement
  std::string Bairro;            // field 9
  std::string Cep;               // field 10 (digits; empty: zeros)
  std::string Municipio;         // field 11
  std::string UF;                // field 12
  std::string CodigoGPS;         // field 13 (4 characters)
  std::int64_t SalFamilia = 0;   // field 14
  std::int64_t Retencao = 0;     // field 18
  std::int64_t Faturamento = 0;  // field 19
};

struct TXRegistroTipo21 {
  int TipoInscrEmpresa = 0;
  std::string InscrEmpresa;
  int TipoInscrTomador = 0;
  std::string InscrTomador;
  std::int64_t Compensacao = 0;            // field 7
  std::string CompetIniCompensacao;        // field 8: YYYYMM or empty (blanks)
  std::string CompetFinCompensacao;        // field 9
  std::int64_t RecolhINSS = 0;             // field 10
  std::int64_t RecolhOutrasEntidades = 0;  // field 11
  // Record 21 is written only when field 7, 10 or 11 is not zero.
  bool TemValor() const { return Compensacao != 0 || RecolhINSS != 0 || RecolhOutrasEntidades != 0; }
};

// The 360 characters of each line (without the line end).
std::string MontarLinhaTipo20(const TXRegistroTipo20& r, const std::string& quem);
std::string MontarLinhaTipo21(const TXRegistroTipo21& r, const std::string& quem);
