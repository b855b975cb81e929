#pragma once
// The twenty personnel checks and their result rows. Each check looks at the
// current employee of the manager's container and adds rows under its group
// title; a check that moves a shared cursor of the container puts it back.
#include <string>

#include "wagecore/services/notifications/nMoxNotificacoes.h"

// ---- Result rows --------------------------------------------------------------------------------

class TnMoxNotNotificacaoFuncFerias : public TnMoxNotNotificacaoFunc {
 public:
  using TnMoxNotNotificacaoFunc::TnMoxNotNotificacaoFunc;
  void Propriedades(pl::TnPropriedadesNotificacao& props) const override;
  void Chave(TnChaveNotificacao& chave) const override;
  double DiasFaltas = 0, Quantidade = 0, DiasAfast = 0, DiasSaldos = 0, DiasPagos = 0;
  std::string Tipo;
  pl::TDateTime DataAdmissao = 0, PerDataIni = 0, PerDataFim = 0, DataLimPgto = 0;
};

class TnMoxNotNotificacaoFuncProgFerias : public TnMoxNotNotificacaoFunc {
 public:
  using TnMoxNotNotificacaoFunc::TnMoxNotNotificacaoFunc;
  void Propriedades(pl::TnPropriedadesNotificacao& props) const override;
  void Chave(TnChaveNotificacao& chave) const override;
  std::string Adto13, DescAdto;
  double DiasAbono = 0, DiasFerias = 0;
  pl::TDateTime DataAdmissao = 0, DataFinal = 0, DataInicial = 0, DataPgto = 0, DataIniPerFerias = 0,
                DataAbono = 0;
};

class TnMoxNotNotificacaoFuncExp : public TnMoxNotNotificacaoFunc {
 public:
  using TnMoxNotNotificacaoFunc::TnMoxNotNotificacaoFunc;
  void Propriedades(pl::TnPropriedadesNotificacao& props) const override;
  void Chave(TnChaveNotificacao& chave) const override;
  double DiasTrab = 0;
  int DiasContratoExp = 0, DiasProrrExp = 0;
  pl::TDateTime DataAdmissao = 0, DataVencContrato = 0, DataVencProrrogacao = 0;
};

class TnMoxNotNotificacaoFuncEfetExp : public TnMoxNotNotificacaoFunc {
 public:
  using TnMoxNotNotificacaoFunc::TnMoxNotNotificacaoFunc;
  void Propriedades(pl::TnPropriedadesNotificacao& props) const override;
  void Chave(TnChaveNotificacao& chave) const override;
  double ValorUltimoSal = 0, DiasProrrogacao = 0;
  pl::TDateTime DataAdmissao = 0, DataUltimoSal = 0, DataVencProrr = 0;
};

class TnMoxNotNotificacaoFuncCNH : public TnMoxNotNotificacaoFunc {
 public:
  using TnMoxNotNotificacaoFunc::TnMoxNotNotificacaoFunc;
  void Propriedades(pl::TnPropriedadesNotificacao& props) const override;
  void Chave(TnChaveNotificacao& chave) const override;
  std::string CategoriaCNH, NumeroCNH;
  pl::TDateTime DataAdmissao = 0, DataValidade = 0;
};

class TnMoxNotNotificacaoSeguroVida : public TnMoxNotNotificacaoFunc {
 public:
  using TnMoxNotNotificacaoFunc::TnMoxNotNotificacaoFunc;
  void Propriedades(pl::TnPropriedadesNotificacao& props) const override;
  void Chave(TnChaveNotificacao& chave) const override;
  std::string NumeroApolice;
  pl::TDateTime DataAdmissaoFunc = 0, DataValidadeSeg = 0;
};

class TnMoxNotNotificacaoFuncExameMedico : public TnMoxNotNotificacaoFunc {
 public:
  using TnMoxNotNotificacaoFunc::TnMoxNotNotificacaoFunc;
  void Propriedades(pl::TnPropriedadesNotificacao& props) const override;
  void Chave(TnChaveNotificacao& chave) const override;
  int CodigoExame = 0;
  std::string NomeExame;
  pl::TDateTime DataExame = 0;
};

class TnMoxNotNotificacaoFuncExameRetAfast : public TnMoxNotNotificacaoFunc {
 public:
  using TnMoxNotNotificacaoFunc::TnMoxNotNotificacaoFunc;
  void Propriedades(pl::TnPropriedadesNotificacao& props) const override;
  void Chave(TnChaveNotificacao& chave) const override;
  int CodigoSitAfast = 0;
  std::string NomeSitAfast, NomeCargo;
  pl::TDateTime DataAfast = 0, DataTermino = 0;
};

class TnMoxNotNotificacaoFuncExameMudCargo : public TnMoxNotNotificacaoFunc {
 public:
  using TnMoxNotNotificacaoFunc::TnMoxNotNotificacaoFunc;
  void Propriedades(pl::TnPropriedadesNotificacao& props) const override;
  void Chave(TnChaveNotificacao& chave) const override;
  pl::TDateTime DataAlteracao = 0;
  int CodigoCargo = 0;
  std::string CBO, NomeCargo;
};

class TnMoxNotNotificacaoFuncDoc : public TnMoxNotNotificacaoFunc {
 public:
  using TnMoxNotNotificacaoFunc::TnMoxNotNotificacaoFunc;
  void Propriedades(pl::TnPropriedadesNotificacao& props) const override;
  void Chave(TnChaveNotificacao& chave) const override;
  int CodigoDoc = 0;
  std::string NomeDoc;
  // Writing the number also writes the name of who is responsible.
  int GetRespNumero() const noexcept { return RespNumero_; }
  void SetRespNumero(int v);
  std::string RespNome;

 private:
  int RespNumero_ = 0;
};

class TnMoxNotNotificacaoFuncDocDepend : public TnMoxNotNotificacaoFunc {
 public:
  using TnMoxNotNotificacaoFunc::TnMoxNotNotificacaoFunc;
  void Propriedades(pl::TnPropriedadesNotificacao& props) const override;
  void Chave(TnChaveNotificacao& chave) const override;
  int CodigoDependente = 0;
  std::string NomeDependente;
  pl::TDateTime DataVacinacao = 0, DataEducacao = 0;
};

class TnMoxNotNotificacaoFuncEvento : public TnMoxNotNotificacaoFunc {
 public:
  using TnMoxNotNotificacaoFunc::TnMoxNotNotificacaoFunc;
  void Propriedades(pl::TnPropriedadesNotificacao& props) const override;
  // Compared by nothing of its own: this check keeps every row.
  void Chave(TnChaveNotificacao& chave) const override;
  int CodigoEvento = 0;
  std::string DescrEvento;
  pl::TDateTime DataCompet = 0;
  double Valor = 0;
};

class TnMoxNotNotificacaoRetAfast : public TnMoxNotNotificacaoFunc {
 public:
  using TnMoxNotNotificacaoFunc::TnMoxNotNotificacaoFunc;
  void Propriedades(pl::TnPropriedadesNotificacao& props) const override;
  void Chave(TnChaveNotificacao& chave) const override;
  int CodigoAfast = 0;
  std::string DescrAfast;
  pl::TDateTime DataAfast = 0, DataTermino = 0, DataRetAfast = 0, DataPrevTermino = 0;
};

class TnMoxNotNotificacaoDebitoFolha : public TnMoxNotNotificacaoFunc {
 public:
  using TnMoxNotNotificacaoFunc::TnMoxNotNotificacaoFunc;
  void Propriedades(pl::TnPropriedadesNotificacao& props) const override;
  void Chave(TnChaveNotificacao& chave) const override;
  pl::TDateTime DataPgto = 0;
  double ValorDebito = 0, Saldo = 0;
  std::string TipoMovimento;
};

class TnMoxNotNotificacaoAvisoPrevio : public TnMoxNotNotificacaoFunc {
 public:
  using TnMoxNotNotificacaoFunc::TnMoxNotNotificacaoFunc;
  void Propriedades(pl::TnPropriedadesNotificacao& props) const override;
  void Chave(TnChaveNotificacao& chave) const override;
  std::string AvisoPrevio;
  pl::TDateTime DataResc = 0, DataAvPrevio = 0;
  int CodigoCausa = 0;
  std::string DescrCausa;
  pl::TDateTime DataPgtoResc = 0;
};

class TnMoxNotNotificacaoEstab : public TnMoxNotNotificacaoFunc {
 public:
  using TnMoxNotNotificacaoFunc::TnMoxNotNotificacaoFunc;
  void Propriedades(pl::TnPropriedadesNotificacao& props) const override;
  void Chave(TnChaveNotificacao& chave) const override;
  int Codigo = 0;
  pl::TDateTime DataInicial = 0, DataFinal = 0;
  std::string DescrMotivo;
};

class TnMoxNotNotificacao30AntDataBase : public TnMoxNotNotificacaoFunc {
 public:
  using TnMoxNotNotificacaoFunc::TnMoxNotNotificacaoFunc;
  void Propriedades(pl::TnPropriedadesNotificacao& props) const override;
  void Chave(TnChaveNotificacao& chave) const override;
  pl::TDateTime MesDataBase = 0;
};

class TnMoxNotNotificacaoFuncAvPrevioProp : public TnMoxNotNotificacaoFunc {
 public:
  using TnMoxNotNotificacaoFunc::TnMoxNotNotificacaoFunc;
  void Propriedades(pl::TnPropriedadesNotificacao& props) const override;
  void Chave(TnChaveNotificacao& chave) const override;
  int QuantDias = 0;
  std::string SobreFerias, Sobre13;
};

class TnMoxNotNotificacaoFuncPerConflit : public TnMoxNotNotificacaoFunc {
 public:
  using TnMoxNotNotificacaoFunc::TnMoxNotNotificacaoFunc;
  void Propriedades(pl::TnPropriedadesNotificacao& props) const override;
  void Chave(TnChaveNotificacao& chave) const override;
  double Codigo = 0;
  pl::TDateTime DataInicial = 0, DataFinal = 0;
  std::string DescrAfast;
};

// ---- Checks -------------------------------------------------------------------------------------

#define FOLHA_CHECAGEM(Classe)                       \
  class Classe : public TnMoxNotChecagem {           \
   public:                                           \
    Classe();                                        \
    void CarregarDescrPropriedade() override;        \
    void Executar(pl::TnNotFiltro& filtro) override; \
  };

FOLHA_CHECAGEM(TnMoxNotChecagemFerias)
FOLHA_CHECAGEM(TnMoxNotChecagemProgFerias)
FOLHA_CHECAGEM(TnMoxNotChecagemContExp)
FOLHA_CHECAGEM(TnMoxNotChecagemEfetExp)
FOLHA_CHECAGEM(TnMoxNotChecagemCNH)
FOLHA_CHECAGEM(TnMoxNotChecagemExameMedico)
FOLHA_CHECAGEM(TnMoxNotChecagemRetornoTrab)
FOLHA_CHECAGEM(TnMoxNotChecagemMudancaFunc)
FOLHA_CHECAGEM(TnMoxNotChecagemDoc)
FOLHA_CHECAGEM(TnMoxNotChecagemDocDepend)
FOLHA_CHECAGEM(TnMoxNotChecagemEvento)
FOLHA_CHECAGEM(TnMoxNotChecagemEstab)
FOLHA_CHECAGEM(TnMoxNotChecagem30AntDataBase)
FOLHA_CHECAGEM(TnMoxNotChecagemAvPrevioProp)
FOLHA_CHECAGEM(TnMoxNotChecagemPerConflit)
FOLHA_CHECAGEM(TnMoxNotChecagemRetAfast)
FOLHA_CHECAGEM(TnMoxNotChecagemDebitoFolha)
FOLHA_CHECAGEM(TnMoxNotChecagemSeguroVida)
FOLHA_CHECAGEM(TnMoxNotChecagemAvisoPrevio)
FOLHA_CHECAGEM(TnMoxNotChecagemDataSindicatoCateg)

#undef FOLHA_CHECAGEM
