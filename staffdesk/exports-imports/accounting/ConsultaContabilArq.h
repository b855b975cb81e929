#pragma once
// The columns of the accounting consultation file, in file order: the
// position of a value in a line is the member's number, and the member's
// name is the cursor field it goes to. The stored layout -1 of
// LAYOUTARQCONTABILIZACAO writes its columns in this order.
#include <string>
#include <string_view>

enum class TnConsultaContabilArq : int {
  CODIGOEMPRESA = 0,
  NOMERAZAOSOCIALEMP,
  ORIGEM,
  CODIGOCONTR,
  NOMECONTR,
  CODIGOTERCEIRO,
  NOMETERCEIRO,
  CODIGOOUTRAEMPRESA,
  NOMEOUTRAEMPRESA,
  LOCALCONTABIL,
  CODIGOEVENTO,  // 10
  DESCEVENTO,
  TIPOEVENTO,
  TABELACONTABIL,
  VALOREVENTO,
  OUTRAEMPRESARATEIO,
  TIPOTABDEBITO,
  CONTADEBITO,
  DESCDEBITO,
  VALORDEBITO,
  TIPOTABCREDITO,  // 20
  CONTACREDITO,
  DESCCREDITO,
  VALORCREDITO,
  COMPLEMENTO,
  CODIGOCC,  // 25
  VALORLCTOCC,
  HISTORICO,  // 27
  INFOADD,
};

// Number of columns of a line.
inline constexpr int kQtdeConsultaContabilArq = static_cast<int>(TnConsultaContabilArq::INFOADD) + 1;

// The name of the member at a position ("" outside the enumeration).
std::string NomeConsultaContabilArq(int posicao);
// The position of a name (any case); -1 when it is none.
int PosicaoConsultaContabilArq(std::string_view nome);
// Positions where "0" stands for no value.
bool ZeroSemValorConsultaContabilArq(int posicao);
