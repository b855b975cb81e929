#pragma once
// The SEFIP registration-change (13) and address (14) records as lines, from
// one row of their cursors. The rules that depend on the category and on the
// change code are applied here; values that do not fit are refused naming the
// record, the field and the worker.
#include <string>

#include "platform/core/Variant.h"

struct TXRegistroTipo13 {
  int TipoInscrEmpresa = 0;   // from record 10
  std::string InscrEmpresa;   // from record 10
  std::string PisFunc;
  pl::TDateTime DataAdm = 0;
  std::string Categoria;
  int CodigoFuncContr = 0;
  std::string NumeroCTPS, SerieCTPS;
  std::string NomeFunc;
  int CodigoAlterSefip = 0;
  std::string ConteudoAnterior;
  pl::TDateTime DataNasc = 0;
  std::string CBO;
};

struct TXRegistroTipo14 {
  int TipoInscrEmpresa = 0;
  std::string InscrEmpresa;
  std::string PisFunc;
  pl::TDateTime DataAdm = 0;
  std::string Categoria;
  std::string NomeFunc;
  std::string NumeroCTPS, SerieCTPS;
  std::string LogradFunc, EnderFunc, NumeroEnder, ComplEnder;
  std::string BairroFunc, CepFunc, NomeMunic, SiglaEstado;
};

// The 360 characters of each line (without the line end).
std::string MontarLinhaTipo13(const TXRegistroTipo13& r, const std::string& quem);
std::string MontarLinhaTipo14(const TXRegistroTipo14& r, const std::string& quem);
