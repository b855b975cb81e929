#pragma once
// Vocabulary of the vacation provision in days. Each member's ordinal is the
// code stored in the database.

// Which provision a shared routine is computing.
enum TnProvisao { cpFerias = 0, cp13Sal = 1 };

// How the days of the vacation cash bonus are spread over the months
// (INTEGABONOFERIAS of the union agreement).
enum TnIntegraAbonoFerias {
  iaNenhum = 0,
  iaProporcionalDiaMes = 1,
  iaTudoPrimeiroMes = 2,
  iaTudoUltimoMes = 3,
  iaTudoMesIniAbono = 4
};

// Status of an acquisition period's provision (column STATUS).
enum TnStatusProvFerias {
  spAberto = 0,
  spQuitadoNormal = 1,
  spQuitadoRescisao = 2,
  spQuitadoFaltas = 3,
  spQuitadoAfastMaiorSeisMeses = 4,
  spQuitadoLicRemunMaiorTrintaDias = 5,
  spQuitadoColetivas = 6,
  spQuitadoFaltasRescisao = 7
};

// Kinds of vacation receipt.
enum TnTipoReciboFerias {
  trNenhum = 0,
  trNormal = 1,
  trColetivas = 2,
  trRescisao = 3,
  trFaltasRescisao = 4,
  trAfastMaiorSeisMeses = 5,
  trResilicao = 6,
  trLicRemunMaiorTrintaDias = 7
};

// When the vacation bonus is granted (CONCESSAOABONO of the receipt).
enum TnfConcessaoAbono { caInicioFerias = 0, caFimFerias = 1, caNaoSeAplica = 2 };

// Employer part of INSS of a provision.
struct TnINSSParteEmp {
  double ValorMensal = 0;
  double ValorAcum = 0;
};
