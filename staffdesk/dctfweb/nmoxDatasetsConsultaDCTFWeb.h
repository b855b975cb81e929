#pragma once
// The result datasets of the DCTFWeb consultation screens: their fields,
// labels and indexes, which the query objects search by key.
#include "platform/data/ClientDataSet.h"

// One header row per company and return.
void CriarCdsCabecalho(pl::TnClientDataSet& ds);
// One row per contribution group of a return.
void CriarCdsGrupoContr(pl::TnClientDataSet& ds);
// One row per contribution code ("Totalizadores por Empresa").
void CriarCdsCategeSocial(pl::TnClientDataSet& ds);
// One row per worker and contribution code ("Detalhes por Funcionário").
void CriarCdsCategeSocialFunc(pl::TnClientDataSet& ds);
